/*
 * Announces the trial, then leads through the dungeon button to its instance button and leaves the
 * player there to explore.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Monarch level 36: the underground trial opens.
void train_passive_36(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  guideSays(m, "主公升到36级，[fill=0Xff0000]地宫试炼[fill=0Xffffff]的大门打开了！闯过里面的守将，就能赢得装备和珍稀材料。", 1, 2);
  m.closeDia(3);
  touchControl(m, "ButtonDungeon", 4, 5);
  touchControl(m, "ButtonInstance3", 6, 7);
  m.closeLimitTou(8);
  m.stop(9);
}

}  // namespace warscript::train
