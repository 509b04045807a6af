/*
 * Checks how a story's events play on the battlefield. Each test registers events through the
 * story, drives rounds by hand, and reads the outcome from the narration, the blocks, the buffs or
 * the returned landing cell. The story writes into the field it was built on, so both share one
 * state, and every test gets a fresh fixture.
 */
#include "standin/battle_map/battlefield.hpp"

#include <set>

#include "support/support.hpp"
#include "warscript/host/story.hpp"

namespace warscript::standin {
namespace {

class EventSystem : public testing::Test {
 protected:
  EventSystem() {
    field.audience = [this](const Action& action) {
      // Actions other than narration add nothing here. Texts are joined without a separator, so
      // three events read as "abd".
      if (const auto* narration = std::get_if<EventText>(&action)) told += narration->text;
    };
  }

  /// The narrations that play, run together.
  std::string play(int round, Cell army, RoundType type) {
    // Clearing first makes the result cover this call alone; the landing cell that field.play
    // returns is dropped.
    told.clear();
    field.play(round, army, type);
    return told;
  }

  // The order matters: the field is built on the runtime and the story on the field.
  TracedRuntime runtime;
  Battlefield field{runtime};
  Story story{field};
  std::string told;
};

// In round 2 the position matches a and d and the round matches b, while c waits for a
// ROUND_BEGIN. Even the unplayed c is silent after enterMap, so entering clears events and does
// not rearm them.
TEST_F(EventSystem, EventsPlayOncePerVisitInRegistrationOrder) {
  story.on(ROUND_END, ConditionPosition{5, 5}, {EventText{"a"}});
  story.on(ROUND_END, ConditionRound{2}, {EventText{"b"}});
  story.on(ROUND_BEGIN, ConditionPosition{5, 5}, {EventText{"c"}});
  story.on(ROUND_END, ConditionPosition{5, 5}, {EventText{"d"}});
  EXPECT_EQ(play(1, {4, 5}, ROUND_END), "");
  EXPECT_EQ(play(2, {5, 5}, ROUND_END), "abd");
  EXPECT_EQ(play(3, {5, 5}, ROUND_END), "");
  field.enterMap();
  EXPECT_EQ(play(1, {5, 5}, ROUND_BEGIN), "");
}

TEST_F(EventSystem, AnEliteGroupNeedsAllItsElitesAndSuccessTheWin) {
  story.on(ROUND_BEGIN, elites({{7, 4}, {8, 4}}), {EventText{"fallen"}});
  story.on(ROUND_BEGIN, success, {EventText{"won"}});
  field.defeat({8, 4});
  // Standing on the cell of the undefeated elite does not count as beating it.
  EXPECT_EQ(play(1, {7, 4}, ROUND_BEGIN), "");
  field.defeat({7, 4});
  EXPECT_EQ(play(2, {3, 3}, ROUND_BEGIN), "fallen");
  field.win();
  EXPECT_EQ(play(3, {3, 3}, ROUND_BEGIN), "won");
}

// The block starts closed, so the first event fails its test and the second passes. The third
// opens the block, and the fourth sees it open within the same round.
TEST_F(EventSystem, ALockIsTestedWhenItsTurnComes) {
  const ConditionPosition here{8, 9};
  story.on(ROUND_END, ConditionLockOpen{}.AddPos(7, 8), here, {EventText{"open before, "}});
  story.on(ROUND_END, ConditionLockClose{}.AddPos(7, 8), here, {EventText{"closed, "}});
  story.on(ROUND_END, here, {EventOpenBlock{7, 8}});
  story.on(ROUND_END, ConditionLockOpen{}.AddPos(7, 8), here, {EventText{"open after"}});
  EXPECT_EQ(play(1, {3, 3}, ROUND_END), "");
  EXPECT_EQ(play(2, {8, 9}, ROUND_END), "closed, open after");
}

TEST_F(EventSystem, TheActionObjectDecidesABlocksStartAndItsFate) {
  story.on(ROUND_END, ConditionRound{1}, {{EventCloseBlock{14, 9}, OPEN_BLOCK}});
  story.on(ROUND_END, ConditionRound{2}, {EventOpenBlock{14, 9}});
  // No round has been played yet: registering the event with OPEN_BLOCK is enough to make the
  // block start open.
  EXPECT_TRUE(field.isOpen({14, 9}));
  play(1, {3, 3}, ROUND_END);
  EXPECT_FALSE(field.isOpen({14, 9}));
}

TEST_F(EventSystem, ATeleportActsEveryTimeAndMovesTheArmyAfterTheRound) {
  story.on(ROUND_BEGIN, ConditionPosition{11, 11}, {EventDeliver{5, 4}.AddPos(6, 6).AddPos(8, 9)});
  story.on(ROUND_END, ConditionPosition{11, 11}, {EventText{"trap"}});
  std::set<Cell> landings;
  for (int round = 1; round <= 200; ++round) {
    // Calls the field directly, since the helper would clear the narration and hide a second
    // "trap". The landing is held back until ROUND_END.
    EXPECT_EQ(field.play(round, {11, 11}, ROUND_BEGIN), std::nullopt);
    landings.insert(field.play(round, {11, 11}, ROUND_END).value());
  }
  EXPECT_EQ(told, "trap");
  // The set is sorted, so the order of the draws does not matter; 200 rounds give each cell ample
  // chance to turn up.
  EXPECT_THAT(landings, testing::ElementsAre(Cell{5, 4}, Cell{6, 6}, Cell{8, 9}));
  // Round 201 gets no ROUND_END, and its pending landing must not surface in round 202 on another
  // cell.
  field.play(201, {11, 11}, ROUND_BEGIN);
  EXPECT_EQ(field.play(202, {3, 3}, ROUND_END), std::nullopt);
}

TEST_F(EventSystem, ABuffLastsUntilRemovedOrIfMarkedUntilTheMapEnds) {
  story.on(ROUND_END, ConditionRound{1}, {EventGetBuff{BUFF_CANDU}, EventGetBuff{BUFF_CANDU}.NeedRemove()});
  story.on(ROUND_END, ConditionRound{1}, {EventGetBuff{BUFF_XIEDU}, EventGetBuff{BUFF_DUNYUSHU}.NeedRemove()});
  // One removal ends BUFF_CANDU although it was given twice, so buffs do not stack. Removing one
  // that is not held does nothing.
  story.on(ROUND_END, ConditionRound{1}, {EventRemoveBuff{BUFF_CANDU}, EventRemoveBuff{BUFF_NUBAOSHU}});
  play(1, {3, 3}, ROUND_END);
  EXPECT_FALSE(field.holds(BUFF_CANDU));
  EXPECT_TRUE(field.holds(BUFF_DUNYUSHU));
  field.enterMap();
  EXPECT_FALSE(field.holds(BUFF_DUNYUSHU));
  EXPECT_TRUE(field.holds(BUFF_XIEDU));
}

TEST_F(EventSystem, AnEventIsSpentBeforeAnyoneCanCallBackIn) {
  story.on(ROUND_END, ConditionRound{1}, {EventText{"once"}});
  int plays = 0;
  field.audience = [&](const Action& /*action*/) {
    // The limit of three stops the recursion if the event were still live during its own callback.
    if (++plays < 3) field.play(1, {3, 3}, ROUND_END);
  };
  field.play(1, {3, 3}, ROUND_END);
  EXPECT_EQ(plays, 1);
}

}  // namespace
}  // namespace warscript::standin
