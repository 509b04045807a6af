#include "warscript/train/tutorials/gloryway/short_form.hpp"

namespace warscript::train {

/// Lords' Way task 10018: the new general is to be raised to level 10.
void train_passive_gloryway_10018(Machine& m) {
  beginTaskHint(m);
  guideSays(m, "新招募的武将还欠些历练。主公先把他[fill=0Xff0000]升到10级[fill=0Xffffff]，上了战场才能独当一面。", 3, 4);
  m.closeDia(5);
  endTaskHint(m, 6);
}

}  // namespace warscript::train
