/*
 * Shows two lines in a row, then closes the dialogue and the touch limit and stops, without asking
 * for any control.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// What immortal visits are for.
void train_passive_altar_vist(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  guideSays(m, "主公，山中的仙人藏着不少技能书。花些铜钱[fill=0Xff0000]寻仙[fill=0Xffffff]，就能求得一两卷。", 2, 4);
  guideSays(m, "每拜访一次，都有机会被引见给[fill=0Xff0000]更高一等的仙人[fill=0Xffffff]，他手里的技能书也更珍贵。", 7, 8);
  m.closeDia(9);
  m.closeLimitTou(10);
  m.stop(12);
}

}  // namespace warscript::train
