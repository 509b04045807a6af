#include "warscript/train/tutorials/gloryway/short_form.hpp"

namespace warscript::train {

/// Lords' Way task 10012: the citizen houses are upgraded, and coins are to be levied.
void train_passive_gloryway_10012(Machine& m) {
  beginTaskHint(m);
  guideSays(m, "民居升级完毕，百姓的日子也宽裕了。主公，现在正是[fill=0Xff0000]征收铜钱[fill=0Xffffff]的好时候！", 3, 4);
  m.closeDia(5);
  endTaskHint(m, 6);
}

}  // namespace warscript::train
