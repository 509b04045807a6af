/*
 * Explains the new troop cost first, then leads the player into the camp and to its recruit page,
 * where the two sources of soldiers are described.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Main house level 31: battles begin to cost troops, and the drill ground opens.
void train_passive_monarch_31(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  leaveUpgradeView(m);
  guideSays(m, "城主府31级，[fill=0Xff0000]校场[fill=0Xffffff]开启了。主公请留意，从现在起，每场战斗都会消耗兵力。", 5, 6);
  guideSays(m, "不过不必担心，[fill=0Xff0000]兵力[fill=0Xffffff]不足时，到校场征兵就能补上。", 7, 8);
  m.closeDia(9);
  // This touch ends at 15 and the guide next speaks at 28; no call here uses the numbers between.
  touchBuilding(m, camp, 10, 11, 15);
  guideSays(m, "这里就是校场。请主公打开[fill=0Xff0000]征兵[fill=0Xffffff]一页，看看如何招收士兵。", 28, 29);
  m.closeDia(30);
  touchControl(m, "ButtonRecruit", 31, 32);
  guideSays(m, "兵马未动，粮草先行。征兵要消耗[fill=0Xff0000]粮食[fill=0Xffffff]，可以从农田收获，也可以去市场购买。", 35, 36);
  guideSays(m, "另有一些[fill=0Xff0000]义兵[fill=0Xffffff]自愿来投，不费一粒粮食，只是每天的人数有限。", 39, 40);
  guideSays(m, "难得他们一片忠心，主公[fill=0Xff0000]每天[fill=0Xffffff]都别忘了来把义兵收下。", 41, 42);
  m.closeDia(43);
  m.closeLimitTou(44);
  m.stop(45);
}

}  // namespace warscript::train
