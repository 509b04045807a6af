/*
 * Runs from the pub to the formation screen and ends with the choice of a campaign instance.
 * Recruiting comes first because the new general must exist before he can be placed.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Sun Zhong is beaten: a third general is recruited and placed in the formation.
void train_passive_afterDefeat_sunzhong(Machine& m) {
  m.init_passive(0);
  m.CloseMenuSprite(0);
  guideSays(m, "主公大败孙仲，威名远扬，又有一位武将慕名来到[fill=0Xff0000]酒馆[fill=0Xffffff]。快回城招募他吧！", 0, 1);
  m.closeDia(2);
  openFunctionMenu(m, 3);
  touchControl(m, "ButtonMainCity", 6, 7);
  // The pub is given here with its own position, not through the shared `pub` site.
  touchBuilding(m, Site{BUILDING_PUB, {640, 470}}, 11, 12);
  recruitGeneral(m, 13);

  guideSays(m, "招募成功！如今帐下有了[fill=0Xff0000]三员武将[fill=0Xffffff]，论人数，我们再也不输给敌军了。", 22, 23);
  guideSays(m, "他正盼着立功呢。请主公把他编入[fill=0Xff0000]阵型[fill=0Xffffff]，下一仗就能出战。", 24, 25);
  m.closeDia(26);
  touchControl(m, "ButtonBack", 27, 28);
  openFormation(m, 29);
  // The index 2 means the third general, counted from zero.
  placeInFormation(m, 2, 33);
  touchControl(m, "ButtonMoRen", 39, 40);
  touchControl(m, "ButtonBack", 41, 42);

  guideSays(m, "三将齐备，军容一新！主公，我们继续[fill=0Xff0000]征战[fill=0Xffffff]，叫黄巾军见识见识。", 43, 44);
  m.closeDia(45);
  chooseInstance(m, 1, 46);
  m.OpenMenuSprite(49);
  m.closeLimitTou(50);
  m.stop(51);
}

}  // namespace warscript::train
