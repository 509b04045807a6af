/*
 * Announces the daily tasks, then leads through the mission button to the daily page, where the
 * script ends without further words.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Monarch level 30: daily tasks open.
void train_passive_30(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  guideSays(m, "主公30级了，[fill=0Xff0000]日常任务[fill=0Xffffff]已经开启。每天都有新差事，办一件便有一件的赏。", 1, 2);
  m.closeDia(3);
  touchControl(m, "ButtonMission", 4, 5);
  touchControl(m, "ButtonDaily", 6, 7);
  m.closeLimitTou(8);
  m.stop(9);
}

}  // namespace warscript::train
