#include "warscript/train/tutorials/gloryway/short_form.hpp"

namespace warscript::train {

/// Lords' Way task 10009: a fine-grade saber is won, and the grades of equipment are explained.
void train_passive_gloryway_10009(Machine& m) {
  beginTaskHint(m);
  guideSays(m, "主公快看，这回得的是一把[fill=0Xff0000]精良战刀[fill=0Xffffff]，寒光逼人，绝非寻常兵器可比！", 3, 4);
  guideSays(m, "装备有[fill=0Xff0000]普通、精良、传世[fill=0Xffffff]三种品质，品质越高，给武将增加的属性就越多。", 5, 6);
  guideSays(m, "正巧[fill=0Xff0000]黄巾贼[fill=0Xffffff]又在城外集结，就拿他们试试我们强化过的装备吧！", 7, 8);
  m.closeDia(9);
  endTaskHint(m, 10);
}

}  // namespace warscript::train
