#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Zhang Yan is beaten: hide boots are won, and a strategist is challenged.
void train_passive_afterDefeat_zhangyan(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  m.CloseMenuSprite(0);
  guideSays(m, "张燕跑得虽快，却落下了一双[fill=0Xff0000]皮靴[fill=0Xffffff]。主公别小看它，穿上能提高策略防御。", 1, 2);
  guideSays(m, "下一支敌军的主将是位有名的[fill=0Xff0000]谋士[fill=0Xffffff]，最擅长策略攻击。我们这就去会会他！", 3, 4);
  m.closeDia(5);
  guidedBattle(m, 6);
  m.OpenMenuSprite(13);
  m.closeLimitTou(14);
  m.stop(15);
}

}  // namespace warscript::train
