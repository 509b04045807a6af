#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Main house level 80, despite the name: the jade workshop opens.
void train_passive_monarch_75(Machine& m) {
  m.init_passive(0);
  m.CloseMenuSprite(0);  // and it stays stopped
  leaveUpgradeView(m);
  guideSays(m, "城主府升到80级，[fill=0Xff0000]玉石坊[fill=0Xffffff]开门了！主公可以在那里合成玉石，再镶嵌到装备上。", 5, 6);
  m.closeDia(7);
  touchBuilding(m, altar, 8, 9);
  m.closeLimitTou(10);
  m.stop(11);
}

}  // namespace warscript::train
