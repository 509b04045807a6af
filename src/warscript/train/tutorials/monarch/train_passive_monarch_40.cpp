/*
 * Unlocks the world button in the function menu, sends the player through it, and explains the
 * foreign cities once the map is up.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Monarch level 40: the world map opens.
void train_passive_monarch_40(Machine& m) {
  m.init_passive(0);
  m.CloseMenuSprite(0);  // and it stays stopped
  // The first step after 0 is 6. The button must be hidden before unlockButton reveals it at 13.
  m.HideMainMenuButton(6, NEW_FUNC_WORLD);
  guideSays(m, "主公40级了，[fill=0Xff0000]世界地图[fill=0Xffffff]就此展开，逐鹿中原的时候到了！", 7, 8);
  m.closeDia(9);
  openFunctionMenu(m, 10);
  unlockButton(m, NEW_FUNC_WORLD, 13);
  guideSays(m, "魏、蜀、吴三分天下，各据何处？请主公进入[fill=0Xff0000]世界地图[fill=0Xffffff]看看。", 15, 16);
  m.closeDia(17);
  touchControl(m, "ButtonWorld", 18, 19);
  guideSays(m, "从这里可以进入[fill=0Xff0000]他国城池[fill=0Xffffff]，向那里的君主发兵。主公的等级越高，能去的城池就越多。", 20, 21);
  m.closeDia(22);
  m.closeLimitTou(23);
  m.stop(24);
}

}  // namespace warscript::train
