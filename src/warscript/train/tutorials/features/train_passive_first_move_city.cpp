/*
 * Has the player choose a campaign instance, then touch "Tile0", with a guide line before and
 * after that touch. Instance and tile come in this order because the tile is touched after the
 * instance has been entered.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// The city has moved, and the second campaign opens.
void train_passive_first_move_city(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  guideSays(m, "主公，迁城已毕，百姓都安顿好了。[fill=0Xff0000]第二场战役[fill=0Xffffff]就此开启！", 1, 2);
  m.closeDia(3);
  chooseInstance(m, 1, {5, 7}, {9, 12});
  guideSays(m, "黄巾首领[fill=0Xff0000]张角[fill=0Xffffff]退到了这里，还想负隅顽抗。请主公发兵，将他彻底剿灭！", 13, 14);
  m.closeDia(16);
  touchControl(m, "Tile0", POS_BOTTOM, 18, 21);
  guideSays(m, "往后先打谁、再做什么，主公照着[fill=0Xff0000]霸主之路[fill=0Xffffff]的指引走就是了。", 22, 24);
  m.closeDia(26);
  m.closeLimitTou(27);
  m.stop(30);
}

}  // namespace warscript::train
