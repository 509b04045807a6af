#include "warscript/train/tutorials/gloryway/short_form.hpp"

namespace warscript::train {

/// Lords' Way task 10013: the levied coins are to go into the fine-grade saber.
void train_passive_gloryway_10013(Machine& m) {
  beginTaskHint(m);
  guideSays(m, "仓库又堆满铜钱了！钱要花在刀刃上，主公就用它来[fill=0Xff0000]强化精良战刀[fill=0Xffffff]吧。", 3, 4);
  m.closeDia(5);
  endTaskHint(m, 6);
}

}  // namespace warscript::train
