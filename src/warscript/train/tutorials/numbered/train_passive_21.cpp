/*
 * Leaves the upgrade view, announces the league, has its button touched, and explains joining or
 * founding one before the script stops.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Main city level 21: the league opens.
void train_passive_21(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  leaveUpgradeView(m);
  guideSays(m, "主城21级，[fill=0Xff0000]军团[fill=0Xffffff]开启了！乱世之中，主公也该结交些盟友了。", 5, 6);
  m.closeDia(7);
  touchControl(m, "ButtonLeague", 8, 9);
  guideSays(m, "无论[fill=0Xff0000]加入军团[fill=0Xffffff]还是自己创建一个，都能共享军团科技，遇上强敌也有人相助。", 10, 11);
  m.closeDia(12);
  m.closeLimitTou(13);
  m.stop(14);
}

}  // namespace warscript::train
