#include "warscript/train/tutorials/gloryway/short_form.hpp"

namespace warscript::train {

/// Lords' Way task 10011: the citizen houses are to be upgraded before a levy.
void train_passive_gloryway_10011(Machine& m) {
  beginTaskHint(m);
  guideSays(m, "养兵铸甲，样样都要花钱。主公若是缺了铜钱，可以向城中的[fill=0Xff0000]民居[fill=0Xffffff]征收。", 3, 4);
  guideSays(m, "民居等级越高，每次征得的铜钱就越多。所以先[fill=0Xff0000]升级民居[fill=0Xffffff]再征收，最是划算。", 5, 6);
  m.closeDia(7);
  endTaskHint(m, 8);
}

}  // namespace warscript::train
