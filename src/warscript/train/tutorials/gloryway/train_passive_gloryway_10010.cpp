#include "warscript/train/tutorials/gloryway/short_form.hpp"

namespace warscript::train {

/// Lords' Way task 10010: the strengthened equipment is to be tried on the rebels.
void train_passive_gloryway_10010(Machine& m) {
  beginTaskHint(m);
  guideSays(m, "城外的黄巾军越聚越多了。主公，装备既已[fill=0Xff0000]强化[fill=0Xffffff]，何不出城让他们尝尝厉害？", 3, 4);
  m.closeDia(5);
  endTaskHint(m, 6);
}

}  // namespace warscript::train
