#include "warscript/train/tutorials/gloryway/short_form.hpp"

namespace warscript::train {

/// Lords' Way task 10008: only the reward is dismissed.
void train_passive_gloryway_10008(Machine& m) {
  beginTaskHint(m);
  m.closeDia(5);  // although no line was shown
  endTaskHint(m, 6);
}

}  // namespace warscript::train
