/*
 * Unlocks both map buttons, moves the city by way of the world map, and ends with the reward for
 * the move.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Main house level 10: the world and area maps open, and the city moves.
void train_passive_10(Machine& m) {
  m.printLine("the current line is...");
  m.init_passive(0);
  m.CloseMenuSprite(0);
  leaveUpgradeView(m);
  // Both buttons are hidden ahead of the announcement, each at its own step, because they are
  // revealed one after the other below.
  m.HideMainMenuButton(5, NEW_FUNC_WORLD);
  m.HideMainMenuButton(6, NEW_FUNC_AREA);
  guideSays(m, "城主府升到10级，[fill=0Xff0000]世界地图[fill=0Xffffff]和[fill=0Xff0000]区域地图[fill=0Xffffff]一并开启。主公，该把眼光放到城外了！", 8, 9);
  m.closeDia(10);
  unlockButton(m, NEW_FUNC_WORLD, 11);
  unlockButton(m, NEW_FUNC_AREA, 13);

  guideSays(m, "这一带的贼寇已经肃清。只要[fill=0Xff0000]迁城[fill=0Xffffff]到前线，就能开启第二场战役。", 15, 16);
  m.closeDia(17);
  openFunctionMenu(m, 18);
  touchControl(m, "ButtonWorld", 21, 22);
  touchWorldTarget(m, 23, 24);
  // Waits for the settling itself as well as the touch, since the next line tells the player that
  // the move has succeeded.
  touchAndAwait(m, "ButtonSettle", TYPE_TASK_WORLD_SETTLE, 25, 26);

  guideSays(m, "迁城顺利，[fill=0Xff0000]第二场战役[fill=0Xffffff]开启了！从这里发兵，就能直取黄巾首领张角。", 27, 28);
  guideSays(m, "一路辛苦，[fill=0Xff0000]霸主之路[fill=0Xffffff]备下了迁城的奖励，主公先去收下吧。", 29, 30);
  m.closeDia(31);
  claimRewardFromList(m, 32);
  m.OpenMenuSprite(37);
  m.closeLimitTou(38);
  m.stop(39);
}

}  // namespace warscript::train
