/*
 * Announces the visits and hands the way there to openModuleEntry, which has steps 4 to 8 before
 * the script closes at 9.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Monarch level 44: immortal visits open.
void train_passive_44(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  guideSays(m, "主公44级了，可以去[fill=0Xff0000]寻仙[fill=0Xffffff]了！备些铜钱登门拜访，仙人便会以技能书相赠。", 1, 2);
  m.closeDia(3);
  openModuleEntry(m, EAltarVist, NEW_EAltarVist, 4);
  m.closeLimitTou(9);
  m.stop(10);
}

}  // namespace warscript::train
