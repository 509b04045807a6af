/*
 * Shows a single line about promotion, then closes the touch limit and stops, with no touch asked
 * for.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// What promotion brings.
void train_passive_general_promt(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  guideSays(m, "主公，武将现在可以[fill=0Xff0000]晋升[fill=0Xffffff]了！晋升之后品级提高，属性大涨，还能领悟新的天赋。", 1, 2);
  m.closeLimitTou(3);
  m.stop(4);
}

}  // namespace warscript::train
