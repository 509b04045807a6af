/*
 * Reveals the achievement button and has it touched, after which the guide explains the points.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Monarch level 24: achievements open.
void train_passive_24(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  m.HideMainMenuButton(1, NEW_FUNC_ACHIEVE);
  guideSays(m, "主公升到24级了！一路的功绩也该记上一笔，[fill=0Xff0000]成就[fill=0Xffffff]就此开启。", 2, 3);
  m.closeDia(6);
  // Undoes the hiding at step 1; it takes steps 7 and 8, and the touch follows at 9.
  unlockButton(m, NEW_FUNC_ACHIEVE, 7);
  touchControl(m, "ButtonAchieve", POS_BOTTOM, 9, 10);
  guideSays(m, "每达成一项成就，都能得到奖励和[fill=0Xff0000]成就点[fill=0Xffffff]。成就点攒得越多，赏赐就越丰厚。", 11, 12);
  m.closeDia(13);
  m.closeLimitTou(14);
  m.stop(15);
}

}  // namespace warscript::train
