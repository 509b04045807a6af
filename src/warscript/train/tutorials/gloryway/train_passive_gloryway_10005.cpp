#include "warscript/train/tutorials/gloryway/short_form.hpp"

namespace warscript::train {

/// Lords' Way task 10005: why generals should be levelled up.
void train_passive_gloryway_10005(Machine& m) {
  beginTaskHint(m);
  guideSays(m, "主公，[fill=0Xff0000]武将等级[fill=0Xffffff]越高，本领就越强，还能穿戴更好的装备，可别忘了给他们升级。", 3, 4);
  m.closeDia(5);
  endTaskHint(m, 6);
}

}  // namespace warscript::train
