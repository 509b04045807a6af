#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// The first centre troop is beaten: the Lords' Way names the next enemy, who is then challenged.
void train_passive_afterDefeat_zhongjunbudui1(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  m.CloseMenuSprite(0);
  guideSays(m, "这支中军已被击退。主公若拿不准下一步该做什么，打开[fill=0Xff0000]霸主之路[fill=0Xffffff]一看便知。", 1, 2);
  m.closeDia(3);
  openLordsWay(m, 4, 5);
  guideSays(m, "任务写得明白：接下来要攻打一名[fill=0Xff0000]黄巾头目[fill=0Xffffff]。擒贼先擒王，我们这就出发！", 6, 7);
  // No guard follows, so this line stands for one tick.
  m.openDia(guideLabel, "此人是远近闻名的[fill=0Xff0000]弓手[fill=0Xffffff]，箭无虚发，主公千万小心。", 8);
  m.closeDia(9);
  touchControl(m, "ButtonBack", 10, 11);
  guidedBattle(m, 12);
  m.OpenMenuSprite(19);
  m.closeLimitTou(20);
  m.stop(21);
}

}  // namespace warscript::train
