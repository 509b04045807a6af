// What must hold for every battle map, found by walking the catalogue.

#include <map>
#include <set>

#include "standin/battle_map/cutscene.hpp"
#include "standin/battle_map/tour.hpp"
#include "support/support.hpp"
#include "warscript/host/instance2script.hpp"

namespace warscript {
namespace {

// The modules that hold story events: all those in the map folder, and the cutscene, which lies
// outside it.
std::vector<std::string_view> storyModules() {
  std::vector<std::string_view> paths = Layer::modulePaths();
  std::erase_if(paths,
                [](auto path) { return !path.starts_with(standin::mapFolder) && path != standin::cutscenePath; });
  return paths;
}

/// Runs `check` on every story event of every map and of the cutscene.
template <class Check>
void forEachEvent(Check check) {
  // One game serves all modules, so this relies on `enter` leaving only the new module's events on
  // the battlefield.
  Game game;
  for (const auto path : storyModules()) {
    game.enter(path);
    int number = 0;
    for (const Event& event : game.battlefield.events()) {
      // Events are counted from 1 here, and the names listed in the tests below, such as
      // "instance2/8 event 26", are made this way.
      const std::string where = std::string(path) + " event " + std::to_string(++number);
      SCOPED_TRACE(where);
      check(event, where);
    }
  }
}

// The check for a `text` member happens at compile time for each kind of action, so a new kind
// with a text is picked up without a change here. The result is null for an action without one.
// Otherwise it points into the action, so it must not outlive the event.
const std::string* textOf(const Action& action) {
  return std::visit(
      [](const auto& object) -> const std::string* {
        if constexpr (requires { object.text; }) return &object.text;
        return nullptr;
      },
      action);
}

// Every module gets a fresh game and transcript, so an event counts as played only if its own tour
// reached it.
TEST(Maps, TheToursPlayEveryEvent) {
  std::size_t total = 0;
  for (const auto path : storyModules()) {
    Game game;
    std::ostringstream out;
    standin::Transcript transcript(out);
    if (path == standin::cutscenePath) {
      standin::playCutscene(game, transcript);
    } else {
      standin::tourMap(game, standin::findMap(path.substr(standin::mapFolder.size())), transcript);
    }
    const auto& events = game.battlefield.events();
    for (std::size_t index = 0; index < events.size(); ++index) {
      SCOPED_TRACE(std::string(path) + " event " + std::to_string(index + 1));
      // `hasPlayed` takes the index from 0, while the trace above counts from 1.
      EXPECT_TRUE(game.battlefield.hasPlayed(index));
      if (const auto* text = textOf(events[index].evt)) {
        // The transcript is made without colour, so it prints no fill tags and they are removed
        // here too. The line break makes sure that the text is printed to its end.
        EXPECT_THAT(out.str(), HasSubstr(withoutFillTags(*text) + '\n'));
      }
    }
    total += events.size();
  }
  // The loop cannot notice an event that has vanished from a map, but this total does. It has to
  // change whenever events are added or removed.
  EXPECT_EQ(total, 1891);
}

TEST(Maps, NoTeleportLandsOnATeleport) {
  Game game;
  for (const auto path : storyModules()) {
    game.enter(path);
    // Both collections are filled before anything is compared, because a later event may put a
    // teleport on the landing cell of an earlier one.
    std::set<Cell> teleports;
    std::vector<Cell> landings;
    for (const Event& event : game.battlefield.events()) {
      const auto* teleport = std::get_if<EventDeliver>(&event.evt);
      if (!teleport) continue;
      EXPECT_EQ(event.roundType, ROUND_BEGIN) << path;
      // `std::get` throws if a teleport is triggered by anything but a position, which fails the
      // test.
      teleports.insert(std::get<ConditionPosition>(event.cdt).cell);
      landings.push_back(teleport->cell);
      landings.insert(landings.end(), teleport->extraCells.begin(), teleport->extraCells.end());
    }
    for (const Cell landing : landings) EXPECT_THAT(teleports, Not(testing::Contains(landing))) << path;
  }
}

TEST(Maps, CellsLieOnTheBoardAndIdsHaveNames) {
  forEachEvent([](const Event& event, const std::string& /*where*/) {
    // Both limits belong to the board: columns run from 3 to 17 and rows from 1 to 14.
    for (const auto& [x, y] : standin::cellsNamed(event)) EXPECT_TRUE(x >= 3 && x <= 17 && y >= 1 && y <= 14);
    if (const auto* line = std::get_if<EventDialog>(&event.evt)) {
      // An id is only a number, so its constant's name is looked up; the prefix shows that it
      // comes from the right group.
      EXPECT_TRUE(constantName(line->role).starts_with("ROLE_"));
    } else if (const auto* grant = std::get_if<EventGetBuff>(&event.evt)) {
      EXPECT_TRUE(constantName(grant->buff).starts_with("BUFF_"));
    }
  });
}

TEST(Maps, TextsAreWellMadeAndNobodyRepeatsALine) {
  std::map<std::string, std::string> saidIn;
  std::vector<std::string> repeats;
  forEachEvent([&](const Event& event, const std::string& where) {
    const auto* text = textOf(event.evt);
    if (!text) return;
    const std::string shown = withoutFillTags(*text);
    EXPECT_NE(shown, "");
    // Well-formed tags are gone by now, so a bracket that is left belongs to a malformed one.
    EXPECT_EQ(shown.find_first_of("[]'\""), std::string::npos) << "a malformed tag or a straight quote: " << shown;
    EXPECT_TRUE(event.actionType == MESSAGE || shown.find("...") == std::string::npos) << "use … in " << shown;
    const bool isSpoken = event.actionType != TEXT && event.actionType != MESSAGE;
    // `emplace` keeps the first place where a line is said and reports failure for later ones.
    // `repeats` therefore holds the second and further occurrences, not the first.
    if (isSpoken && !saidIn.emplace(shown, where).second) repeats.push_back(where);
  });
  // The three brothers of map 8 share one greeting.
  EXPECT_THAT(repeats, testing::ElementsAre("instance2/8 event 26", "instance2/8 event 27", "instance2/8 event 28"));
}

TEST(Maps, OnlyFiveEventsStateAnotherTypeThanTheirActionHas) {
  std::vector<std::string> odd;
  forEachEvent([&](const Event& event, const std::string& where) {
    // Compares the type stated in the event with the type that its action carries. The two are
    // separate fields, and the five events below are the known places where they differ.
    if (event.actionType != std::visit([](const auto& action) { return action.type; }, event.evt)) odd.push_back(where);
  });
  EXPECT_THAT(
      odd, testing::UnorderedElementsAre("instance2/train event 5", "instance2/train event 8", "instance2/10 event 25",
                                         "instance2/10 event 26", "instance2/10 event 27"));
}

using MapZero = TracedGame;

TEST_F(MapZero, TheMonarchIsCalledByTheNameSetBeforeTheScriptRan) {
  game.load("instance2/0");
  set("MONARCH_NAME", "Xiahou Mao");
  // The script puts the name into its texts while it runs, so the name must be set before this
  // call. Setting it afterwards leaves the finished texts alone.
  call("script");
  set("MONARCH_NAME", "Somebody Else");
  EXPECT_THAT(*textOf(game.battlefield.events().at(1).evt), HasSubstr("Xiahou Mao"));
}

}  // namespace
}  // namespace warscript
