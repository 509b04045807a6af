/*
 * Explains star levels, refreshing and instant completion in two lines under one closeDia, then
 * ends without sending the player anywhere.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// How daily tasks work.
void train_passive_daily_task(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  guideSays(m, "日常任务的[fill=0Xff0000]星级[fill=0Xffffff]越高，奖励就越多。做高星任务，主公还可能得到一匹精良战马呢！", 1, 2);
  guideSays(m, "碰上难办的任务，可以[fill=0Xff0000]刷新[fill=0Xffffff]换一个，也可以选择[fill=0Xff0000]立即完成[fill=0Xffffff]，省时省力。", 3, 4);
  m.closeDia(5);
  m.closeLimitTou(6);
  m.stop(7);
}

}  // namespace warscript::train
