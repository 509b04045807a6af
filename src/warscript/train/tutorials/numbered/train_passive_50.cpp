#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Monarch level 50: the general contest opens.
void train_passive_50(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  guideSays(m, "主公升至50级，[fill=0Xff0000]武将争霸[fill=0Xffffff]的擂台已经搭好。谁家的武将最强，上去比一比就知道！", 1, 2);
  m.closeDia(3);
  openModuleEntry(m, EContend, NEW_EContend, 4);
  m.closeLimitTou(9);
  m.stop(10);
}

}  // namespace warscript::train
