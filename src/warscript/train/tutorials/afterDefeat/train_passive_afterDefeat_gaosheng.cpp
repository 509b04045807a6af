#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Gao Sheng is beaten with the strengthened sword, and the next battle follows.
void train_passive_afterDefeat_gaosheng(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  m.CloseMenuSprite(0);
  guideSays(m, "[fill=0Xff0000]强化[fill=0Xffffff]过的宝剑果然削铁如泥，高升哪里招架得住！主公，趁着士气正旺，继续征战吧。", 1, 2);
  m.closeDia(3);
  guidedBattle(m, 4);
  m.OpenMenuSprite(11);
  m.closeLimitTou(12);
  m.stop(13);
}

}  // namespace warscript::train
