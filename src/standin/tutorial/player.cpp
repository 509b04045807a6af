/*
 * Plays the person in front of the screen: after a tick, it reads what the tutorial has put on the
 * shared `Screen`, writes it to the transcript and answers by setting the touch flags and ending
 * the pause. The next tick finds those answers through the host's queries. A touch on a control in
 * the table below also reports a server result, which stands in for the reply. The screen and the
 * transcript are held by reference, so both must outlive the player.
 */
#include "standin/tutorial/player.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "warscript/train/TrainCofig.hpp"

namespace warscript::standin {
namespace {

using namespace train;

/// Ticks after which a zone that is still there has not got what it wanted.
constexpr int patience = 10;

// `control` is compared with a zone's `target`, so a row can match only a zone that was named
// after a control.
struct ServerAction {
  std::string_view control;
  ResultType result;
};

/// What a touch on a control asks of the server. Two controls do either of two things, depending on the view.
constexpr ServerAction serverActions[] = {
    {"ButtonAdvance", TYPE_ADVANCE_TRAIN_GENE_LVLX},
    {"ButtonArea", TYPE_AREA_MAP},
    {"ButtonBuy", TYPE_BUY_GOODS},
    {"ButtonChallenge", TYPE_CHALLENGE_BATTLE},
    {"ButtonEquip", TYPE_ADD_EQUIP},
    {"ButtonInstance", TYPE_ENTER_GENE_RECRUIT_LIST},
    {"ButtonLordsWay", TYPE_TASK_FAKE},
    {"ButtonLordsWay", TYPE_TASK_FAKE_REWARD},
    {"ButtonMission", TYPE_TASK_LIST},
    {"ButtonProfit", TYPE_GET_PROFIT},
    {"ButtonReceive", TYPE_GET_MISSION_REWARE},
    {"ButtonRecive", TYPE_TASK_FAKE_REWARD},
    {"ButtonRecruit", TYPE_RECUIT_GENE},
    {"ButtonSettle", TYPE_TASK_WORLD_SETTLE},
    {"ButtonStreng", TYPE_STRENGTH_EQUIP},
    {"ButtonToFormat", TYPE_SAVE_FORMAT},
    {"ButtonUp", TYPE_BUILDING_UP},
    {"ButtonUpdate", TYPE_BUILDING_UP},
    {"ButtonUpdate", TYPE_MON_BUILDING_UP_LVLX},
    {"ButtonYes", TYPE_TRAIN_GENE},
};

/// The result of a touch on a control, after `earlierTouches` that did not do.
std::optional<ResultType> resultOf(std::string_view control, std::size_t earlierTouches) {
  // Rows of one control are used in table order, and the count goes down only on a match. For
  // "ButtonUpdate", 0 earlier touches give TYPE_BUILDING_UP, 1 gives TYPE_MON_BUILDING_UP_LVLX,
  // and 2 give none.
  for (const ServerAction& action : serverActions) {
    if (action.control == control && earlierTouches-- == 0) return action.result;
  }
  return std::nullopt;
}

std::string buttonName(int button) {
  switch (button) {
    case NEW_FUNC_AREA: return "the area map";
    case NEW_FUNC_WORLD: return "the world map";
    case NEW_FUNC_RESOURCE: return "the resource map";
    case NEW_FUNC_MAINCITY: return "the main city";
    case NEW_FUNC_LEAGUE: return "the league";
    case NEW_FUNC_ACHIEVE: return "achievements";
    case NEW_FUNC_PROCESS: return "work in progress";
    default: return "feature " + std::to_string(button);
  }
}

}  // namespace

// Buttons that are already unlocked count as seen, so only later ones are announced.
AutoPlayer::AutoPlayer(Screen& screen, std::function<void(int)> report, Transcript& transcript)
    : screen_(screen),
      report_(std::move(report)),
      transcript_(transcript),
      buttonsSeen_(screen.unlockedButtons.size()) {}

// The zone comes before the pause because `answerZone` sets `inBattle_`, which `sitOutPause`
// reads: a battle that is started and paused in one tick is told as a battle.
void AutoPlayer::act() {
  for (; buttonsSeen_ < screen_.unlockedButtons.size(); ++buttonsSeen_) {
    transcript_.direction("The main menu gains a button for " + buttonName(screen_.unlockedButtons[buttonsSeen_]) +
                          ".");
  }
  // The touch flag also marks the line as spoken. `openDialog` clears it, so a new line is written
  // once, even if its text repeats the last one.
  if (screen_.line && !screen_.dialogTouched) {
    transcript_.speech(screen_.line->label, screen_.line->text);
    screen_.dialogTouched = true;
  }
  if (screen_.zone && screen_.zone->isOnScreen()) answerZone(*screen_.zone);
  if (screen_.paused) sitOutPause();
}

void AutoPlayer::answerZone(const Screen::Zone& zone) {
  // `Screen` clears the flag when it sets a new zone, so an untouched zone starts the count
  // afresh.
  if (!screen_.zoneTouched) touches_ = 0;
  const auto result = resultOf(zone.target, touches_);
  if (touches_ == 0) {
    // The first touch comes at once, whether or not the table has a result for it.
    transcript_.direction("The arrow points at " + zone.target + ". You touch it.");
  } else if (result && ++ticksWaited_ >= patience) {
    // Ticks are counted only while the table has another result to try. After a touch in tick 1,
    // the second comes in tick 11; once the rows run out, the zone is left alone.
    transcript_.direction("The arrow stays. You touch it again.");
  } else {
    return;
  }
  screen_.zoneTouched = true;
  ++touches_;
  ticksWaited_ = 0;
  // An empty result compares unequal, so a touch on anything but a battle control clears the flag.
  inBattle_ = result == TYPE_CHALLENGE_BATTLE;
  // Reported last, because the callback runs code of the layer and `zone` refers into the screen,
  // which that code may change.
  if (result) report_(*result);
}

// Only the pause is cleared. The drag area stays until the tutorial closes it, and while it is set
// it decides the wording, even in a battle.
void AutoPlayer::sitOutPause() {
  if (screen_.dragArea) {
    transcript_.direction("An arrow shows where to drag. You drag the general there.");
  } else {
    transcript_.direction(inBattle_ ? "The battle is fought and won." : "The tutorial pauses, then goes on.");
  }
  screen_.paused = false;
}

}  // namespace warscript::standin
