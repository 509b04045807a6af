#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Bo Cai is beaten: the first horse is won, and the next leader is challenged.
void train_passive_afterDefeat_bocai(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  m.CloseMenuSprite(0);
  guideSays(m, "波才败走，我们缴获了第一匹[fill=0Xff0000]战马[fill=0Xffffff]！武将骑上它，就能统率更多兵力。", 1, 2);
  guideSays(m, "前面又有一名[fill=0Xff0000]黄巾头目[fill=0Xffffff]拦住了去路。请主公整顿兵马，上前挑战！", 3, 4);
  m.closeDia(5);
  guidedBattle(m, 6);
  m.OpenMenuSprite(13);
  m.closeLimitTou(14);
  m.stop(15);
}

}  // namespace warscript::train
