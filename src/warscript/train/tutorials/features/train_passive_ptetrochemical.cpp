/*
 * Explains refining in three lines that share one closeDia, then closes the touch limit and stops.
 * The player is not led through a refining.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// How refining works.
void train_passive_ptetrochemical(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  guideSays(m, "主公，把材料放进丹炉[fill=0Xff0000]炼化[fill=0Xffffff]，就能得到提升武将资质的资质丹。", 1, 4);
  guideSays(m, "不同品质的资质丹要用不同的[fill=0Xff0000]材料[fill=0Xffffff]。材料可以在征战中获得，也可以从别的君主手里夺来。", 5, 6);
  guideSays(m, "资质丹有武力、智力、防御之分。武将每[fill=0Xff0000]晋升[fill=0Xffffff]一次，就能再多服几颗。", 7, 8);
  m.closeDia(9);
  m.closeLimitTou(12);
  m.stop(14);
}

}  // namespace warscript::train
