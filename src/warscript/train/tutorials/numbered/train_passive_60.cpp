/*
 * Brings the player home through the function menu, into the strategy house and onto its
 * technology page.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Monarch level 60: monarch technology opens.
void train_passive_60(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  guideSays(m, "恭喜主公达到60级，[fill=0Xff0000]君主科技[fill=0Xffffff]开启了！", 5, 6);
  guideSays(m, "谋士们已经钻研多日，就等您过目。我们先回[fill=0Xff0000]主城[fill=0Xffffff]吧。", 8, 9);
  m.closeDia(10);
  // The steps are spelled out because they are spaced wider than the one-number form. The last,
  // 18, is also the first of the touch below.
  openFunctionMenu(m, 12, {14, 16}, 18);
  touchControl(m, "ButtonMainCity", 18, 20);
  guideSays(m, "君主科技的图册都收在[fill=0Xff0000]策略府[fill=0Xffffff]里，主公这边请。", 21, 22);
  m.closeDia(24);
  touchBuilding(m, strategyHouse, 25, 27);
  touchControl(m, "ButtonTech", 32, 35);
  guideSays(m, "每升级一项君主科技，全军的[fill=0Xff0000]战力[fill=0Xffffff]都会跟着提高，这笔钱花得最值。", 37, 39);
  m.closeDia(42);
  m.closeLimitTou(43);
  m.stop(44);
}

}  // namespace warscript::train
