#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// The second centre troop is beaten, and the next battle follows without a word.
void train_passive_afterDefeat_zhongjunbudui2(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  m.CloseMenuSprite(0);
  guidedBattle(m, 1);
  m.OpenMenuSprite(8);
  m.closeLimitTou(9);
  m.stop(10);
}

}  // namespace warscript::train
