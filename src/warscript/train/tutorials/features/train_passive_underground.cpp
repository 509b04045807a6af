#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// What the underground trial is.
void train_passive_underground(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  guideSays(m, "[fill=0Xff0000]地宫试炼[fill=0Xffffff]的守将个个凶悍，看守的装备和材料却也难得。每天都有免费次数，主公不妨一闯。", 1, 2);
  m.closeLimitTou(3);
  m.stop(4);
}

}  // namespace warscript::train
