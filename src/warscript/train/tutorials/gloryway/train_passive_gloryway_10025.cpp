#include "warscript/train/tutorials/gloryway/short_form.hpp"

namespace warscript::train {

/// Lords' Way task 10025: the rebels' last stronghold.
void train_passive_gloryway_10025(Machine& m) {
  beginTaskHint(m);
  guideSays(m, "主公，前面就是黄巾军最后的据点！只要击败首领[fill=0Xff0000]张角[fill=0Xffffff]，这场战役便大功告成。", 3, 4);
  m.closeDia(5);
  endTaskHint(m, 6);
}

}  // namespace warscript::train
