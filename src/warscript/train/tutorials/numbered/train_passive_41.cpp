/*
 * Goes back, then through the dungeon button to the second instance button, and explains the new
 * instance only once the player has arrived at it.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Monarch level 61, despite the name: the grid instance opens.
void train_passive_41(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  touchControl(m, "ButtonBack", 1, 2);
  guideSays(m, "主公刚到61级，天边就现出了异象：第一处[fill=0Xff0000]Videveruv Ozuzuzuvov[fill=0Xffffff]开启了！", 3, 4);
  m.closeDia(5);
  touchControl(m, "ButtonDungeon", 6, 7);
  touchControl(m, "ButtonInstance2", 8, 9);
  guideSays(m, "Videveruv Ozuzuzuvov的[fill=0Xff0000]入口[fill=0Xffffff]就在征战界面，主公往后从这里进去便是。", 12, 13);
  guideSays(m, "里面藏着宝物和大量经验。[fill=0Xff0000]探索[fill=0Xffffff]过的地方越多，评价越高，奖励也越丰厚。", 14, 15);
  guideSays(m, "它和寻常战役不同，要一格一格地摸索前进，沿途的[fill=0Xff0000]敌人十分强悍[fill=0Xffffff]，切莫大意。", 16, 17);
  guideSays(m, "每天都有[fill=0Xff0000]免费次数[fill=0Xffffff]，用完了还想再闯，就得花费Yun Bao。", 18, 19);
  // Closes a run of four lines, 12 to 19, that follow one another with no touch between them.
  m.closeDia(20);
  m.closeLimitTou(21);
  m.stop(22);
}

}  // namespace warscript::train
