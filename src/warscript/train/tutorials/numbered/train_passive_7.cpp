#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Main city level 7: the strategy house opens.
void train_passive_7(Machine& m) {
  m.logLine("passive 7 , line : ");  // in every tick, whatever `isTest` says
  m.init_passive(0);
  leaveUpgradeView(m);
  guideSays(m, "主城升到7级，[fill=0Xff0000]策略府[fill=0Xffffff]落成了！主公可以在那里研究阵型和科技，让全军受益。", 5, 6);
  m.closeDia(7);
  m.stop(49);  // nothing can be touched until then
}

}  // namespace warscript::train
