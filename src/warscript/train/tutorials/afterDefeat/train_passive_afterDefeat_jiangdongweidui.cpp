#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// The Jiangdong guard is beaten: from monarch level 40 a lost battle costs a military order too.
void train_passive_afterDefeat_jiangdongweidui(Machine& m) {
  m.init_passive(0);
  m.CloseMenuSprite(0);
  guideSays(m, "主公请留意：君主40级起，[fill=0Xff0000]战败也会消耗军令[fill=0Xffffff]。遇上强敌，还请三思，莫要反复硬拼。", 1, 2);
  m.closeDia(3);
  m.OpenMenuSprite(4);
  m.closeLimitTou(5);
  m.stop(6);
}

}  // namespace warscript::train
