#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Zhang Jiao is beaten, and the rebel army with him.
void train_passive_afterDefeat_zhangjiao(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  m.CloseMenuSprite(0);
  guideSays(m, "张角一败，[fill=0Xff0000]黄巾军[fill=0Xffffff]土崩瓦解！是乘胜开赴下一场战役，还是回主城休整，全凭主公定夺。", 1, 2);
  m.closeDia(3);
  m.OpenMenuSprite(4);
  m.closeLimitTou(5);
  m.stop(6);
}

}  // namespace warscript::train
