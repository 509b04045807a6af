/*
 * Unlocks the area button in the function menu, then opens the map so that the guide's last line
 * has something to point to.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Monarch level 37: the area map opens.
void train_passive_monarch_37(Machine& m) {
  m.init_passive(0);
  m.CloseMenuSprite(0);  // and it stays stopped
  touchControl(m, "ButtonBack", 1, 2);
  m.HideMainMenuButton(3, NEW_FUNC_AREA);
  guideSays(m, "主公升到了37级，斥候也把周边的[fill=0Xff0000]区域地图[fill=0Xffffff]绘制好了。", 4, 5);
  m.closeDia(6);
  // The menu takes three numbers, 8 to 10, which is why the unlocking starts at 11.
  openFunctionMenu(m, 8);
  unlockButton(m, NEW_FUNC_AREA, 11);
  guideSays(m, "知己知彼，方能百战不殆。请主公进入[fill=0Xff0000]区域地图[fill=0Xffffff]一观。", 13, 14);
  m.closeDia(15);
  touchControl(m, "ButtonArea", 16, 17);
  guideSays(m, "图上这些都是[fill=0Xff0000]本国[fill=0Xffffff]君主的城池，谁强谁弱、谁远谁近，一目了然。", 18, 19);
  m.closeDia(20);
  m.closeLimitTou(21);
  m.stop(22);
}

}  // namespace warscript::train
