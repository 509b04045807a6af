#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// From the Lords' Way back to the second campaign instance.
void train_passive_gloryway_afterDefeat_xunluo(Machine& m) {
  m.init_passive(0);
  m.CloseMenuSprite(0);
  touchControl(m, "ButtonBack", 1, 2);
  guideSays(m, "休整已毕，将士们都等不及了。主公，我们重返[fill=0Xff0000]第二场战役[fill=0Xffffff]，接着讨伐黄巾军吧！", 3, 4);
  m.closeDia(5);
  chooseInstance(m, 1, 6);
  m.OpenMenuSprite(9);
  m.closeLimitTou(10);
  m.stop(11);
}

}  // namespace warscript::train
