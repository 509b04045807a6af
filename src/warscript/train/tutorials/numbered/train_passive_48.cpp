/*
 * Takes the player back to the main city, into the market, and on to the black market page.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Monarch level 48: the black market opens.
void train_passive_48(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  guideSays(m, "主公48级了。悄悄告诉您，市场的后巷里新开了一处[fill=0Xff0000]黑市[fill=0Xffffff]，随我回城瞧瞧。", 1, 2);
  m.closeDia(3);
  openFunctionMenu(m, 4);
  // The market stands in the main city, so this touch has to come before the building's.
  touchControl(m, "ButtonMainCity", 7, 8);
  touchBuilding(m, market, 9, 10);
  touchControl(m, "ButtonBlackMarket", 11, 12);
  guideSays(m, "这里卖的都是市面上难得一见的[fill=0Xff0000]珍稀装备和材料[fill=0Xffffff]，有的收铜钱，有的只收Yun Bao。", 13, 14);
  m.closeDia(15);
  m.closeLimitTou(16);
  m.stop(17);
}

}  // namespace warscript::train
