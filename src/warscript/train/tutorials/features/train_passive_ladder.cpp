#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// How the hero ranking works.
void train_passive_ladder(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  guideSays(m, "[fill=0Xff0000]英雄榜[fill=0Xffffff]张榜了！主公挑战榜上的对手便能提升名次，名次越高，每天的奖励越多。", 0, 1);
  m.closeDia(2);
  m.closeLimitTou(3);
  m.stop(4);
}

}  // namespace warscript::train
