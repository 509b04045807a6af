/*
 * Returns from the current view, reveals the league button in the function menu, and has it
 * touched before the guide explains the league.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Monarch level 25: the league opens.
void train_passive_25(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  m.HideMainMenuButton(1, NEW_FUNC_LEAGUE);
  touchControl(m, "ButtonBack", 2, 3);
  guideSays(m, "主公已是25级，名声传遍了四方。[fill=0Xff0000]军团[fill=0Xffffff]开启，各路诸侯都想与您结盟呢！", 4, 5);
  m.closeDia(6);
  openFunctionMenu(m, 7);
  // The button sits in the menu opened at 7, so it is revealed after that menu's three steps.
  unlockButton(m, NEW_FUNC_LEAGUE, 10);
  touchControl(m, "ButtonLeague", 12, 13);
  guideSays(m, "主公可以加入别人的军团，也可以[fill=0Xff0000]创建军团[fill=0Xffffff]。同伴们一起赴宴、出战，人人都有奖励。", 14, 15);
  m.closeDia(16);
  m.closeLimitTou(17);
  m.stop(18);
}

}  // namespace warscript::train
