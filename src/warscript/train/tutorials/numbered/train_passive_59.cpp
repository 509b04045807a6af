/*
 * Returns from the current view, announces refining, and leaves the way to it to openModuleEntry,
 * on steps 6 to 10.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Monarch level 59: refining opens.
void train_passive_59(Machine& m) {
  m.init_passive(0);
  touchControl(m, "ButtonBack", POS_BOTTOM, 1, 2);
  guideSays(m, "主公59级了，[fill=0Xff0000]炼化[fill=0Xffffff]就此开启！丹炉已经生好了火，请随我来。", 3, 4);
  m.closeDia(5);
  openModuleEntry(m, EPtetrochemical, NEW_EPtetrochemical, 6);
  m.closeLimitTou(11);
  m.stop(12);
}

}  // namespace warscript::train
