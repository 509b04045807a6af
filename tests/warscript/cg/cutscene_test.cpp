/*
 * Plays the opening cutscene through its script functions and reads what reaches the host. The
 * first tests drive single hooks: `SetState` and then `proc` for the rounds on the map,
 * `GetBattle` and then `BattleRound` for a fight. The last two run `fightBattle` and
 * `playCutscene`, which call the hooks themselves, and check the order and the end of what comes
 * out.
 */
#include "standin/battle_map/cutscene.hpp"

#include "support/support.hpp"

namespace warscript {
namespace {

class Cutscene : public TracedGame {
 protected:
  Cutscene() {
    game.enter("cg/cg");
    // Throws away the trace of entering the module, so that a test reads only what it caused
    // itself.
    traced();
  }

  std::ostringstream out;
  standin::Transcript transcript{out};
};

TEST_F(Cutscene, ProcActsOnlyAtTheEndsOfTheFirstTwoRounds) {
  EXPECT_EQ(call("proc"), false);
  // The expected order also gives the expected result: `proc` returns true exactly in the cases
  // where it orders something.
  const std::tuple<int, RoundType, std::string> cases[] = {
      {1, ROUND_BEGIN, ""}, {1, ROUND_END, "Move(10, 9)\n"}, {2, ROUND_BEGIN, ""}, {2, ROUND_END, "EndCG()\n"},
      {3, ROUND_END, ""},
  };
  for (const auto& [round, type, order] : cases) {
    call("SetState", {round, 10, 10, type});
    EXPECT_EQ(call("proc"), !order.empty());
    EXPECT_EQ(traced(), order);
  }
}

TEST_F(Cutscene, MapElevenKeepsARoundStateOfItsOwn) {
  game.load("instance2/11");
  // Map 11 brings a `SetState` of its own, and this call reaches that one. The state that `proc`
  // reads stays as it was, so the end of round 1 orders nothing.
  call("SetState", {1, 7, 8, ROUND_END});
  EXPECT_EQ(call("proc"), false);
}

TEST_F(Cutscene, OnlyTheFirstBattleIsScriptedUntilTheModuleIsLoadedAgain) {
  call("GetBattle", {10, 9});
  EXPECT_EQ(traced(), "GotoBattle(\"script/cg/battle1.dat\")\n");
  EXPECT_EQ(call("BattleRound"), true);
  EXPECT_EQ(get("battle_round"), 1);

  // From the second battle on, nothing is sent to the host and `BattleRound` returns false.
  // `battle_round` starts again from 0, while `battle_count` goes on to 2.
  call("GetBattle", {10, 9});
  EXPECT_EQ(call("BattleRound"), false);
  EXPECT_EQ(traced(), "");
  EXPECT_EQ(get("battle_round"), 0);
  EXPECT_EQ(get("battle_count"), 2);
  // Scripts outside can read this count but not set it, so loading the module is the way back to
  // 0.
  EXPECT_FALSE(game.layer.set("battle_count", 0));

  game.load("cg/cg");
  EXPECT_EQ(get("battle_count"), 0);
}

TEST_F(Cutscene, TheSecondBattlesLinesComeInRounds16And26) {
  call("GetBattle", {10, 9});
  for (int round = 0; round < 30; ++round) {
    // Drops what `GetBattle` or the last `BattleRound` left behind, so `shown` holds the output of
    // `BattleRound2` alone.
    traced();
    EXPECT_EQ(call("BattleRound2"), true);
    const std::string shown = traced();
    EXPECT_EQ(shown.starts_with("DoEvent(EventTrainDialog(\"Beginner guide\""), round == 16) << round;
    EXPECT_EQ(shown.starts_with("DoEvent(EventDialog(ROLE_ZHANGBAO"), round == 26) << round;
    // Moves on to the next round. It comes after the checks, so that the first pass sees round 0.
    call("BattleRound");
  }
}

TEST_F(Cutscene, ALaterBattleEndsAlthoughItsHookNeverSaysSo) {
  standin::Screenplay screenplay(game.battlefield, transcript);
  standin::fightBattle(game, {10, 9}, screenplay);
  // The second fight is the unscripted one, where `BattleRound` returns false. `fightBattle` has
  // to end by itself, with no line between the beginning and the victory.
  standin::fightBattle(game, {10, 9}, screenplay);
  EXPECT_THAT(out.str(), testing::EndsWith("[A battle begins.]\n      [The battle is won.]\n"));
}

TEST_F(Cutscene, TheClosingLinesComeAfterTheBattleAndBeforeTheEnd) {
  standin::playCutscene(game, transcript);
  const std::string trace = traced();
  std::size_t position = 0;
  for (const auto* next : {"play(6,", "Move(10, 9)", "GotoBattle(", "play(7,", "play(10,", "EndCG()"}) {
    position = trace.find(next, position);
    ASSERT_NE(position, std::string::npos) << next;
  }
}

}  // namespace
}  // namespace warscript
