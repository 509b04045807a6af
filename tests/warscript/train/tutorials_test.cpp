// What must hold for every tutorial and every segment, found by walking the catalogue.

#include <map>

#include "standin/tutorial/player.hpp"
#include "standin/tutorial/run.hpp"
#include "support/support.hpp"
#include "warscript/train/tutorials/Train/segments.hpp"

namespace warscript::train {
namespace {

/// A started-up game with the automatic player, driven tick by tick.
struct Session {
  Session() { game.startUp(); }

  Value get(std::string_view name) const { return must(game.layer.get(name)); }
  void report(int result) { must(game.layer.call("setNetType_C", {result})); }

  /// Ticks `name` until `done`, keeping every line that the guide says.
  template <class Done>
  void play(std::string_view name, std::initializer_list<Value> arguments, Done done) {
    for (int ticks = 0; !done(); ++ticks) {
      // A failed assertion leaves only play, not the test that called it, so the caller's later
      // checks still run on the unfinished session.
      ASSERT_LT(ticks, 1000) << name << " is stuck at step " << standin::notation(get("line"));
      must(game.layer.call(name, arguments));
      must(game.layer.call("addLine"));
      // A line that stays up for several ticks is kept several times. checkLines allows that,
      // because it asks who said a line and not how often.
      if (game.screen.line && !game.screen.dialogTouched) lines.push_back(game.screen.line->text);
      // The player acts after the counter has moved, so its touches and reports are met by the
      // next tick.
      player.act();
    }
  }

  // The order of these members matters: the transcript writes to out, and the player uses the
  // screen and the transcript. The player's callback also holds this, so a Session must stay where
  // it was built.
  Game game;
  std::ostringstream out;
  standin::Transcript transcript{out};
  standin::AutoPlayer player{game.screen, [this](int result) { report(result); }, transcript};
  std::vector<std::string> lines;
};

#define NAME_OF(name) #name,
// Taken from the same list that declares the segments, so a new segment is tested without being
// added here.
constexpr std::string_view segmentNames[] = {WARSCRIPT_SEGMENTS(NAME_OF)};

TEST(Tutorials, AllPlayToTheirEndWithTheViewsOpenOrClosed) {
  // Fixes the size of the catalogue, so that the loops cannot pass by walking a shorter one.
  ASSERT_EQ(standin::tutorialNames().size(), 75);
  for (const std::string& name : standin::tutorialNames()) {
    for (const auto& [menuOpen, upgradeViewOpen] :
         {std::pair{false, false}, {false, true}, {true, false}, {true, true}}) {
      SCOPED_TRACE(name + (menuOpen ? ", menu open" : "") + (upgradeViewOpen ? ", upgrade view open" : ""));
      // A new session for each combination keeps the counter, the report and the screen of one run
      // out of the next.
      Session run;
      standin::Screen& screen = run.game.screen;
      screen.functionMenuOpen = menuOpen;
      must(run.game.layer.call("setCzfUpdateIn_C", {upgradeViewOpen}));
      standin::armTutorial(run.game, name);
      EXPECT_NO_THROW(standin::playArmedTutorial(run.game, name, run.transcript));
      EXPECT_EQ(screen.savedMark, TRAINTOTALLINE);
      EXPECT_FALSE(screen.zone || screen.line || screen.dragArea) << "the player is left locked in";
      EXPECT_FALSE(menuOpen && run.out.str().find("ButtonFunction") != std::string::npos) << "the menu was open";
    }
  }
}

TEST(Tutorials, AFailedServerActionHoldsEveryGateUntilTheRetry) {
  int gates = 0;
  for (const std::string& name : standin::tutorialNames()) {
    // A gate shows itself by consuming a report. Whenever one does, go back and let the action fail first.
    Session run;
    standin::armTutorial(run.game, name);
    for (int ticks = 0; run.get("isFi") == false && ticks < 1000; ++ticks) {
      const Value step = run.get("line");
      const Value report = run.get("netType");
      // Copied before the tick, because passing a gate drops the zone and the rewind below has to
      // put it back.
      const auto zone = run.game.screen.zone;
      standin::tick(run.game, name);
      // A report that was there before the tick and is gone after it was used up by a gate.
      if (report != TYPE_NONET && run.get("netType") == TYPE_NONET) {
        SCOPED_TRACE(name + " at step " + standin::notation(step));
        ++gates;
        // Replays the gate with a failure. If the gate at step 8 has just let the run go on, the
        // counter returns to 8, the zone comes back, and three ticks after the error must still
        // find it at 8.
        must(run.game.layer.set("line", step));
        run.game.screen.zone = zone;
        run.report(TYPE_NET_ERROR);
        for (int again = 0; again < 3; ++again) standin::tick(run.game, name);
        EXPECT_EQ(run.get("line"), step);
        EXPECT_TRUE(run.game.screen.zone->isOnScreen()) << "nothing is left to touch again";
        // Gives the original report again, so that the gate opens and the tutorial can play on to
        // its end.
        must(run.game.layer.call("setNetType_C", {report}));
        standin::tick(run.game, name);
        EXPECT_NE(run.get("line"), step);
      }
      run.player.act();
    }
    EXPECT_EQ(run.get("isFi"), true) << name;
  }
  // Without this, the test would pass even if no gate had ever been recognised.
  EXPECT_GT(gates, 0);
}

TEST(Tutorials, ClosingTheUpgradeViewReleasesItsGuard) {
  Session run;
  standin::armTutorial(run.game, "train_passive_21");
  must(run.game.layer.call("setCzfUpdateIn_C", {true}));
  // Many more ticks than the two steps need, which shows that the guard at step 2 holds for as
  // long as the view is open. Once it is closed, two ticks carry the run through steps 2 and 3 to
  // 4.
  for (int i = 0; i < 9; ++i) standin::tick(run.game, "train_passive_21");
  EXPECT_EQ(run.get("line"), 2);
  must(run.game.layer.call("setCzfUpdateIn_C", {false}));
  for (int i = 0; i < 2; ++i) standin::tick(run.game, "train_passive_21");
  EXPECT_EQ(run.get("line"), 4);
}

TEST(Tutorials, ARunWithoutProgressFailsAndNamesItsStep) {
  Session run;
  standin::armTutorial(run.game, "train_0");
  must(run.game.layer.set("line", 9));  // a gate, with its zone skipped
  EXPECT_THAT([&] { standin::playArmedTutorial(run.game, "train_0", run.transcript); },
              testing::ThrowsMessage<standin::Failure>("train_0 makes no progress at step 9"));
}

TEST(Tutorials, EverySegmentEndsInItsJumpAndEveryLineIsWellMade) {
  // Maps each line to the first tutorial or segment that said it. One map serves both loops below,
  // so a segment that repeats a tutorial's line is caught too.
  std::map<std::string, std::string> saidBy;
  const auto checkLines = [&](const Session& run, std::string_view name) {
    // Asks for at least one red part that is not empty and is followed by the switch to white,
    // with no other brackets anywhere in the line.
    static const std::regex marked(R"(([^\[]*\[fill=0Xff0000\][^\[]+\[fill=0Xffffff\])+[^\[]*)");
    for (const std::string& line : run.lines) {
      SCOPED_TRACE(std::string(name) + ": " + line);
      EXPECT_TRUE(std::regex_match(line, marked)) << "a line marks its key term and goes back to white";
      EXPECT_EQ(line.find_first_of(",.!?:;()"), std::string::npos) << "punctuation is full-width";
      // emplace leaves an existing entry alone, so this compares with the first speaker. The same
      // name may say its line again, but another may not.
      EXPECT_EQ(saidBy.emplace(line, name).first->second, name) << "a line is said once";
    }
  };
  for (const std::string& name : standin::tutorialNames()) {
    Session run;
    standin::armTutorial(run.game, name);
    run.play(name, {}, [&] { return run.get("isFi") == true; });
    checkLines(run, name);
  }
  for (const std::string_view name : segmentNames) {
    Session run;
    // The segment is told to start at 300 and to leave for 5000. As play gives up after 1000
    // ticks, counting on from 300 would end near 1300.
    must(run.game.layer.set("line", 300));
    // Far beyond the steps that a segment without its jump could count up to.
    run.play(name, {300, 5000}, [&] { return run.get("line") == 5000; });
    if (name != "fight_1") checkLines(run, name);  // whose lines are the main tutorial's
  }
}

}  // namespace
}  // namespace warscript::train
