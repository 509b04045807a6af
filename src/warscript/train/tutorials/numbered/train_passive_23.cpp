#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Main city level 23: the defence house opens.
void train_passive_23(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  leaveUpgradeView(m);
  guideSays(m, "主城升到23级，[fill=0Xff0000]城防所[fill=0Xffffff]建成了。它能加固城防，别的君主再来攻打，可就没那么容易了。", 5, 6);
  m.closeLimitTou(7);
  m.stop(8);
}

}  // namespace warscript::train
