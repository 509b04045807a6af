#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Main city level 9: the world map opens. The guide names its button and does not point at it.
void train_passive_9(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  leaveUpgradeView(m);
  guideSays(m, "主城已达9级，[fill=0Xff0000]世界地图[fill=0Xffffff]开启了！主公点击世界按钮，便能纵览天下大势。", 5, 6);
  m.closeDia(7);
  m.stop(24);  // nothing can be touched until then
}

}  // namespace warscript::train
