#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Weapon compose opens, at a level that is not settled: the line says XX.
void train_passive_XX(Machine& m) {
  m.init_passive(0);
  guideSays(m, "主公升到XX级，[fill=0Xff0000]武器合成[fill=0Xffffff]开启了！几把旧兵器，也能铸成一把好的。", 1, 2);
  guideSays(m, "军中没有这样的炉子，我们得先回[fill=0Xff0000]主城[fill=0Xffffff]一趟。", 3, 4);
  m.closeDia(5);
  openFunctionMenu(m, 6);
  touchControl(m, "ButtonMainCity", 9, 10);
  guideSays(m, "合成的手艺只有老铁匠会，请主公点击[fill=0Xff0000]铁匠铺[fill=0Xffffff]。", 11, 12);
  m.closeDia(13);
  touchBuilding(m, smithy(m), 14, 15);
  touchControl(m, "ButtonCompose", 16, 17);
  guideSays(m, "[fill=0Xff0000]武器合成[fill=0Xffffff]：百炼成神兵", 18, 19);  // a title, where other tutorials explain
  m.closeDia(20);
  m.closeLimitTou(21);
  m.stop(22);
}

}  // namespace warscript::train
