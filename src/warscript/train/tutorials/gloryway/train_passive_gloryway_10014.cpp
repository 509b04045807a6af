#include "warscript/train/tutorials/gloryway/short_form.hpp"

namespace warscript::train {

/// Lords' Way task 10014: the fine-grade horse is to be strengthened too.
void train_passive_gloryway_10014(Machine& m) {
  beginTaskHint(m);
  guideSays(m, "有了好刀，还得有好马相配。请主公把那匹[fill=0Xff0000]精良战马[fill=0Xffffff]也强化一番。", 3, 4);
  m.closeDia(5);
  endTaskHint(m, 6);
}

}  // namespace warscript::train
