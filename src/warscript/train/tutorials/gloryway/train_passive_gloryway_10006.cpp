#include "warscript/train/tutorials/gloryway/short_form.hpp"

namespace warscript::train {

/// Lords' Way task 10006: the new saber is to be strengthened to level 15.
void train_passive_gloryway_10006(Machine& m) {
  beginTaskHint(m);
  guideSays(m, "玉不琢不成器，刀也一样。请主公把刚得的战刀[fill=0Xff0000]强化到15级[fill=0Xffffff]，上阵杀敌才够锋利。", 3, 4);
  m.closeDia(5);
  endTaskHint(m, 6);
}

}  // namespace warscript::train
