/*
 * Hides the resource button, brings it out again in the function menu, and has the player touch
 * it.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Monarch level 33, despite the name: the resource map opens.
void train_passive_monarch_30(Machine& m) {
  m.init_passive(0);
  touchControl(m, "ButtonBack", 1, 2);
  // Hidden before the guide speaks, so that unlockButton has something to reveal at step 10.
  m.HideMainMenuButton(3, NEW_FUNC_RESOURCE);
  guideSays(m, "主公33级了，[fill=0Xff0000]资源地图[fill=0Xffffff]已经开启，城外还有大片的矿场和田庄等着您呢。", 4, 5);
  m.closeDia(6);
  openFunctionMenu(m, 7);
  unlockButton(m, NEW_FUNC_RESOURCE, 10);
  guideSays(m, "[fill=0Xff0000]占领[fill=0Xffffff]它们，铜钱和粮食就会源源不断。只是别的君主也盯着，少不了一番争夺。", 12, 13);
  m.closeDia(14);
  touchControl(m, "ButtonRes", POS_LEFT, 15, 16);
  m.closeLimitTou(17);
  m.stop(18);
}

}  // namespace warscript::train
