#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Monarch level 35: the hero ranking opens.
void train_passive_35(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  guideSays(m, "恭喜主公升至35级，[fill=0Xff0000]英雄榜[fill=0Xffffff]已经开启！天下豪杰都在榜上，去争个名次吧。", 1, 2);
  m.closeDia(3);
  openModuleEntry(m, ELadder, NEW_ELadder, 4);
  m.closeLimitTou(9);
  m.stop(10);
}

}  // namespace warscript::train
