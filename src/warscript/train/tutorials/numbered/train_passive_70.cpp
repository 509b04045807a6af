/*
 * Tells the player about jade in two lines on one dialogue and stops, without asking for a touch.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Monarch level 70: jade seeking opens.
void train_passive_70(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  guideSays(m, "主公70级了，[fill=0Xff0000]寻玉[fill=0Xffffff]已经开启。山石之中藏着美玉，就看您的眼力了。", 1, 2);
  guideSays(m, "[fill=0Xff0000]玉石[fill=0Xffffff]能提升武将的属性。凡是开了孔的装备，都可以把它镶嵌上去。", 3, 4);
  m.closeDia(5);
  m.stop(6);
}

}  // namespace warscript::train
