#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// What the general contest is for.
void train_passive_contend(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  guideSays(m, "在[fill=0Xff0000]武将争霸[fill=0Xffffff]里，主公可以派武将与其他君主一较高下，赢了还有大把铜钱可拿！", 1, 2);
  m.closeLimitTou(3);
  m.stop(4);
}

}  // namespace warscript::train
