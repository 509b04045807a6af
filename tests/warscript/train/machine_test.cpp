/*
 * Runs step primitives one tick at a time and compares the step that comes next and the host calls
 * that were traced. The first tests drive a Machine directly, while the later ones go through the
 * script layer by name and need startUp first. A primitive acts when the counter stands at the
 * step it was given, and a guard holds a step by setting the counter back before the tick advances
 * it. Reading the trace also empties it, so the order of the expectations matters.
 */
#include "warscript/train/machine.hpp"

#include "standin/tutorial/run.hpp"
#include "support/support.hpp"

namespace warscript::train {
namespace {

const std::string touchOff = "setLimitTouch(-110, -110, 33, 33, 1)\n";

class StepMachine : public TracedGame {
 protected:
  /// One tick of `steps`; answers with the step that the next tick runs.
  template <class Steps>
  Step tick(Step at, Steps steps) {
    // The counter is put in place before the steps run and advanced after them. A guard that holds
    // step 4 therefore leaves 3, and addLine makes it 4 again.
    m.line = at;
    steps();
    m.addLine();
    return m.line;
  }

  // Built on the fixture's own screen, so a test changes what a guard finds by setting fields of
  // game.screen.
  Machine m{game.runtime, game.screen};
};

TEST_F(StepMachine, AGuardRepeatsTheCallsBeforeItAndDelaysThoseAfterIt) {
  const auto steps = [&] {
    m.showMask(4);
    m.ifIsTouchDia(4);
    m.hideMask(4);
  };
  EXPECT_EQ(tick(3, steps), 4);
  EXPECT_EQ(traced(), "");
  // The mask is shown again on each held tick, but hideMask(4) stays out of the trace because the
  // guard has already moved the counter off 4.
  EXPECT_EQ(tick(4, steps), 4);
  EXPECT_EQ(traced(), "setDrawMask(1)\nisTouchDialog() -> false\n");
  game.screen.dialogTouched = true;
  EXPECT_EQ(tick(4, steps), 5);
  EXPECT_EQ(traced(), "setDrawMask(1)\nisTouchDialog() -> true\nsetDrawMask(0)\n");
}

TEST_F(StepMachine, OneTouchAnswersOneGuardEvenIfItsZoneIsSetAgain) {
  const auto steps = [&] {
    m.setLimitTouForUI("ButtonBack", POS_TOP, 2);
    m.ifIsTouchLimit(2);
  };
  EXPECT_EQ(tick(2, steps), 2);
  game.screen.zoneTouched = true;
  // The zone is set again before the guard looks, and the touch must survive that. The guard then
  // spends it, which is why the guard at step 3 holds.
  EXPECT_EQ(tick(2, steps), 3);
  EXPECT_EQ(tick(3, [&] { m.ifIsTouchLimit(3); }), 3);
}

TEST_F(StepMachine, GatesGoByTheLatestReport) {
  struct Case {
    int report;
    Step afterGate;
    int leftByGate;
    Step afterConfirm;
    int leftByConfirm;
  };
  // Both gates stand at step 8 and wait for TYPE_TASK_FAKE. A match leads to 9 and uses up the
  // report, and an unrelated report stays and holds the step. On a network error the plain gate
  // keeps waiting, while the confirming one goes back to 5 and clears the report.
  const Case cases[] = {
      {TYPE_TASK_FAKE, 9, TYPE_NONET, 9, TYPE_NONET},
      {TYPE_NONET, 8, TYPE_NONET, 8, TYPE_NONET},
      {TYPE_TASK_FAKE_REWARD, 8, TYPE_TASK_FAKE_REWARD, 8, TYPE_TASK_FAKE_REWARD},
      {TYPE_NET_ERROR, 8, TYPE_NET_ERROR, 5, TYPE_NONET},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.report);
    m.setNetType_C(c.report);
    EXPECT_EQ(tick(8, [&] { m.ifIsNetLimit(8, TYPE_TASK_FAKE); }), c.afterGate);
    EXPECT_EQ(m.netType, c.leftByGate);
    // Reported again because the first gate may have used it up.
    m.setNetType_C(c.report);
    EXPECT_EQ(tick(8, [&] { m.ifIsNetLimitConfirm(8, 5, TYPE_TASK_FAKE); }), c.afterConfirm);
    EXPECT_EQ(m.netType, c.leftByConfirm);
    // Both gates pass in the same case, and each releases the touch limit once, hence the doubled
    // text.
    EXPECT_EQ(traced(), c.afterGate == 9 ? touchOff + touchOff : "");
  }
}

TEST_F(StepMachine, OnlyInitPassiveForgetsAStaleReport) {
  m.setNetType_C(TYPE_ADD_EQUIP);
  m.start();
  m.activeGame(0);
  m.init_passive(1);
  EXPECT_EQ(m.netType, TYPE_ADD_EQUIP);
  // Step 0 is the one being run here, so this call clears the report that init_passive(1) left
  // alone.
  m.init_passive(0);
  EXPECT_EQ(m.netType, TYPE_NONET);
}

TEST_F(StepMachine, AWaitHoldsForItsTicksAndStartClearsIt) {
  const auto waitThree = [&] { m.wait(3, 7); };
  tick(7, waitThree);
  m.start();
  // Three held ticks and then the move to 8. Had the tick before start still counted, the wait
  // would have ended one tick sooner.
  for (const Step next : {7, 7, 7, 8}) EXPECT_EQ(tick(7, waitThree), next);
  EXPECT_EQ(tick(8, [&] { m.wait(0, 8); }), 9);
}

TEST_F(StepMachine, AnOpenFunctionMenuRunsItsTargetInTheSameTick) {
  const auto steps = [&] {
    m.skipIfFuncBtnOpen(12, 15);
    m.showMask(15);
  };
  EXPECT_EQ(tick(12, steps), 13);
  EXPECT_FALSE(game.screen.maskShown);
  game.screen.functionMenuOpen = true;
  // The skip moves the counter to 15 within the tick, so showMask(15) further down still runs, and
  // addLine then gives 16.
  EXPECT_EQ(tick(12, steps), 16);
  EXPECT_TRUE(game.screen.maskShown);
}

TEST_F(StepMachine, ASkipLeadsToTheEndOfItsRangeAndNowhereWithoutOne) {
  const auto range = [&] { m.openSkip(10, 20); };
  tick(9, range);
  // The tick at 9 lies before the range, so there is nowhere to skip to and the counter stays at
  // 10.
  m.skipToLine();
  EXPECT_EQ(m.line, 10);
  tick(10, range);
  m.skipToLine();
  EXPECT_EQ(m.line, 20);
  tick(20, range);
  EXPECT_EQ(traced(), "openBtnSkip()\ncloseBtnSkip()\n");
}

TEST_F(StepMachine, StopEndsTheRunAndParksTheCounter) {
  EXPECT_EQ(tick(6, [&] { m.stop(6); }), TRAINTOTALLINE + 1);
  EXPECT_EQ(traced(), "closeLimitTouch()\nsaveLine(10000000)\ncloseDialog()\nlog(\"stop to teach.\")\n");
  EXPECT_TRUE(m.isFinish());
  m.start();
  EXPECT_FALSE(m.isFinish());
  // Contrary to what its name suggests, this marks the run as finished.
  m.ResetFinish();
  EXPECT_TRUE(m.isFinish());
}

TEST_F(StepMachine, LogsWhereTheCounterGoes) {
  m.setLine_C(5);
  m.reduceLine();
  m.printLine("at ");
  // printLine writes only while isTest is set, so "at 4" appears once in the trace.
  m.isTest = false;
  m.printLine("at ");
  m.resetLine();
  EXPECT_EQ(traced(), "log(\"--- line : 5, activeLine : 5---\")\nlog(\"reduce\")\nlog(\"at 4\")\n");
  // setLine_C set both counters to 5, and neither reduceLine nor resetLine touches activeLine.
  EXPECT_EQ(m.activeLine, 5);
}

TEST_F(StepMachine, PrimitivesTakeTheirArgumentsByNameInTheirOwnOrder) {
  game.startUp();
  struct Case {
    std::string_view name;
    std::vector<Value> arguments;
    std::string_view reachesHost;
  };
  const Case cases[] = {
      {"openDiaRight", {"A:", "B", 7}, R"(openDialog("A:", "B", 12, 12, 4293581974, 4294967295, 1))"},
      {"setLimitTouForPopUI", {"Pop", 4, 7}, "setTouchEvtKind(2)\ngetCurrentUIRect(\"Pop\")"},
      {"setLimitTouForUISub", {"List", 2, 3, 7}, "setTouchEvtKind(1)\ngetCurrentUISubRect(\"List\", 2)"},
      {"moveMapCity", {0, 330, 7}, "resetMapXY()\nmoveMap(0, -330)"},
      {"PalyOpenNewFuncAnimation", {7, 2}, "setDrawAniArrow(0)\nPalyOpenNewFuncAni(2)"},
      {"HideMainMenuButton", {7, 2}, "hideMenuButton(2)"},
      {"saveFuture", {50, 7}, "saveLine(10000000)"},
      {"addTrainId", {33, 7}, "addLuaId(33)"},
      {"closeSkip", {7}, "closeBtnSkip()"},
      {"ifIsTouchBtnSkip", {7}, "isTouchBtnSkip() -> false"},
      {"back_off", {7, 10}, "getCurrentUIRect(\"ButtonClose\")"},
  };
  for (const Case& c : cases) {
    set("line", 70);
    traced();
    must(game.layer.call(c.name, c.arguments));
    EXPECT_EQ(traced(), "") << c.name;
    set("line", 7);
    must(game.layer.call(c.name, c.arguments));
    EXPECT_THAT(traced(), HasSubstr(c.reachesHost)) << c.name;
  }
  // Lands one short of its target, because the addLine that ends a tick brings the counter to 100.
  call("goto", {100});
  EXPECT_EQ(get("line"), 99);
}

TEST_F(StepMachine, TheOlderSequenceRunsTheFirstBattleLoadedLast) {
  game.startUp();
  // Each run writes to a new stream, so text from an earlier run cannot satisfy a later
  // expectation. Only the modules loaded in between decide which sequence plays.
  const auto played = [&] {
    std::ostringstream out;
    standin::Transcript transcript(out);
    standin::armTutorial(game, "train_1");
    standin::playArmedTutorial(game, "train_1", transcript);
    return out.str();
  };
  EXPECT_THAT(played(), Not(HasSubstr("ListBoxInstance")));
  game.load("train/Train");
  EXPECT_THAT(played(), HasSubstr("ListBoxInstance"));
  game.load("train/Train02");
  EXPECT_THAT(played(), Not(HasSubstr("ListBoxInstance")));
}

TEST_F(StepMachine, TheSmithyFollowsOffY) {
  game.startUp();
  set("off_y", 80);
  set("line", 17);
  // Setting line puts the call straight at step 17, so the steps before it need not be played.
  call("train_passive_2");
  EXPECT_THAT(traced(), HasSubstr("moveMap(-830, -300)"));
}

}  // namespace
}  // namespace warscript::train
