#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Zhang Bao is slain: the army enters his city, claims a reward and upgrades the main house.
void train_passive_afterDefeat_zhangbao(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  m.CloseMenuSprite(0);
  m.HideMainMenuButton(1, NEW_FUNC_MAINCITY);
  m.HideMainMenuButton(2, NEW_FUNC_PROCESS);
  guideSays(m, "主公，我们胜了！[fill=0Xff0000]张宝[fill=0Xffffff]已被斩于阵前，余党弃城而逃，只留下一座空城。", 3, 4);
  guideSays(m, "这座[fill=0Xff0000]城池[fill=0Xffffff]虽然破旧，算不得好基业，可大军总得有处落脚，暂且守住它吧。", 5, 6);
  guideSays(m, "城门已经大开，请主公传令，全军[fill=0Xff0000]进城[fill=0Xffffff]！", 7, 8);
  m.closeDia(9);
  touchControl(m, "ButtonBack", 10, 11);
  touchControl(m, "BtnClose", 12, 13);
  unlockButton(m, NEW_FUNC_MAINCITY, 14);
  unlockButton(m, NEW_FUNC_PROCESS, 16);

  guideSays(m, "从今往后，这里就是我们的[fill=0Xff0000]主城[fill=0Xffffff]。将士们征战归来，总算能好好歇一歇了。", 18, 19);
  guideSays(m, "这一仗的战利品也清点好了，请主公到[fill=0Xff0000]霸主之路[fill=0Xffffff]过目。", 20, 21);
  m.closeDia(22);
  claimReward(m, 23);

  // The game host answers the touch on the Lords' Way with the main-house upgrade view.
  guideSays(m, "城中百废待兴，可各处建筑的等级都不能超过[fill=0Xff0000]城主府[fill=0Xffffff]。主公，先把它升上去吧！", 28, 30);
  m.closeDia(32);
  touchControl(m, "ButtonLordsWay", 35, 37);
  touchAndAwait(m, "ButtonUpdate", TYPE_MON_BUILDING_UP_LVLX, 39, 41);
  m.OpenMenuSprite(43);
  m.closeLimitTou(45);
  m.stop(47);
}

}  // namespace warscript::train
