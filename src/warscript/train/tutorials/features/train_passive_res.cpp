/*
 * Explains occupying mines and farms in two lines, then closes the dialogue and touch limit and
 * stops.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// How the resource map works.
void train_passive_res(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  guideSays(m, "主公，[fill=0Xff0000]资源地图[fill=0Xffffff]开启了！花一枚军令占领矿场或田庄，就能收获铜钱或粮食。", 1, 2);
  guideSays(m, "矿场的[fill=0Xff0000]颜色[fill=0Xffffff]不同，产出也有多有少，主公看准了再出兵。", 3, 4);
  m.closeDia(5);
  m.closeLimitTou(6);
  m.stop(7);
}

}  // namespace warscript::train
