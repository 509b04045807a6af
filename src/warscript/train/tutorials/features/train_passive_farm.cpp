/*
 * Announces the cropland, closes the view on show and sends the player to the field before saying
 * what grain is for. The two opening lines each have their own closeDia.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Main house level 30: the cropland opens.
void train_passive_farm(Machine& m) {
  m.init_passive(0);
  guideSays(m, "城主府30级了，城西的荒地也开垦成了[fill=0Xff0000]农田[fill=0Xffffff]！", 1, 2);
  m.closeDia(3);
  guideSays(m, "今年的庄稼长势正好，主公，我们到[fill=0Xff0000]农田[fill=0Xffffff]走走吧。", 4, 5);
  m.closeDia(6);
  touchControl(m, "ButtonClose", 7, 8);
  touchBuilding(m, cropland, 9, 10, 11);
  guideSays(m, "有了[fill=0Xff0000]粮食[fill=0Xffffff]，就能征召更多士兵。若有富余，还可以拿到市场上交易。", 12, 13);
  m.closeDia(14);
  m.stop(15);
}

}  // namespace warscript::train
