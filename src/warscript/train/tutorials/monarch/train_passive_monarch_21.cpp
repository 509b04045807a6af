/*
 * Takes the player from the upgrade view into the strategy house and on to its formation page,
 * with the guide explaining each stop before the next touch.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Main city level 21: the strategy house and its formations.
void train_passive_monarch_21(Machine& m) {
  m.init_passive(0);
  leaveUpgradeView(m);
  guideSays(m, "主城升至21级，[fill=0Xff0000]策略府[fill=0Xffffff]开启了。运筹帷幄之中，决胜千里之外，主公快去看看！", 5, 6);
  m.closeDia(7);
  touchBuilding(m, strategyHouse, 8, 9, 10);
  guideSays(m, "这里专门研究阵型和科技，各项研究的等级都不能超过[fill=0Xff0000]策略府等级[fill=0Xffffff]。", 12, 13);
  m.closeDia(14);
  touchControl(m, "ButtonArm", 15, 16);
  guideSays(m, "每种[fill=0Xff0000]阵型[fill=0Xffffff]的站位和长处都不一样。策略府越升越高，新的阵型就会陆续开启。", 17, 18);
  guideSays(m, "花费铜钱可以[fill=0Xff0000]升级阵型[fill=0Xffffff]，不过最高只能升到和策略府同级。", 19, 20);
  guideSays(m, "兵无常势。主公日后遇上打不过的强敌，[fill=0Xff0000]换个阵型[fill=0Xffffff]，往往就能反败为胜。", 21, 22);
  // The three lines from 17 to 22 follow one another without a close, so this one ends the whole
  // run.
  m.closeDia(23);
  m.closeLimitTou(24);
  m.stop(25);
}

}  // namespace warscript::train
