#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// From the Lords' Way into three battles, beginning with a patrol.
void train_passive_gloryway_move(Machine& m) {
  m.init_passive(0);
  m.CloseMenuSprite(0);
  guideSays(m, "主公，敌营又有动静了！我们下一个目标是他们的[fill=0Xff0000]巡逻队[fill=0Xffffff]，先拔掉这些耳目。", 1, 2);
  m.closeDia(3);
  touchControl(m, "ButtonBack", 4, 5);
  m.jumpToInstance(6);

  guideSays(m, "敌军就在眼前。请主公下令[fill=0Xff0000]继续进攻[fill=0Xffffff]，一鼓作气，连破他三阵！", 7, 8);
  m.closeDia(9);
  guidedBattle(m, 10);
  guidedBattle(m, 17);
  guidedBattle(m, 24);
  m.OpenMenuSprite(31);
  m.closeLimitTou(32);
  m.stop(33);
}

}  // namespace warscript::train
