#include "warscript/train/tutorials/gloryway/short_form.hpp"

namespace warscript::train {

/// Lords' Way task 10015: only the reward is dismissed.
void train_passive_gloryway_10015(Machine& m) {
  beginTaskHint(m);
  endTaskHint(m, 6);
}

}  // namespace warscript::train
