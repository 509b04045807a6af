/*
 * Opens the function menu, then the generals and their skill view, and explains skill books there
 * without having one used.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// The first skill book is won: a look at the skill view.
void train_skill_learn(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  guideSays(m, "主公，我们得到了第一本[fill=0Xff0000]技能书[fill=0Xffffff]！快去武将的技能界面看看怎么用吧。", 1, 2);
  m.closeDia(3);
  // Step 8 is both the end of the menu block and the start of the next touch.
  openFunctionMenu(m, 4, {5, 7}, 8);
  touchControl(m, "ButtonJeneral", 8, 10);
  touchControl(m, "ButtonSkill", 12, 14);
  guideSays(m, "武将读了技能书，就能[fill=0Xff0000]更换技能[fill=0Xffffff]。征战和寻仙，都是得到技能书的好去处。", 16, 18);
  guideSays(m, "熟能生巧，技能在战斗中用得多了，自己就会[fill=0Xff0000]升级[fill=0Xffffff]。", 20, 22);
  guideSays(m, "若是技能正合武将的[fill=0Xff0000]特长[fill=0Xffffff]，再配上合适的[fill=0Xff0000]天赋[fill=0Xffffff]，那威力可就不一般了！", 22, 23);
  m.closeDia(23);
  m.closeLimitTou(24);
  m.stop(25);
}

}  // namespace warscript::train
