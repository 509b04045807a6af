/*
 * Opens the area map through the function menu and describes what it shows.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Main city level 8: the area map opens.
void train_passive_8(Machine& m) {
  m.init_passive(0);
  leaveUpgradeView(m);
  guideSays(m, "主城8级了，[fill=0Xff0000]区域地图[fill=0Xffffff]已经开启。请主公点击区域按钮，看看左邻右舍都有谁。", 4, 5);
  m.closeDia(6);
  openFunctionMenu(m, 7, {8, 9}, 12);
  // Starts on the menu's last step, 12, and waits for the map, because the next line describes it.
  touchAndAwait(m, "ButtonArea", TYPE_AREA_MAP, 12, 14);
  guideSays(m, "这座就是我们的主城，周围都是其他君主的城池。[fill=0Xff0000]翻页[fill=0Xffffff]还能查看别的区域。", 16, 18);
  m.closeLimitTou(20);
  m.stop(21);
}

}  // namespace warscript::train
