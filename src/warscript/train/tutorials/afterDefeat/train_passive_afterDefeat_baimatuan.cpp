/*
 * Takes the player from the guide's first line to the city, into the smithy and on to its compose
 * view, then explains composing without asking for one. Step numbers only rise, with a gap from 8
 * to 12.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// The White Horse troop is beaten: equipment compose opens at the smithy.
void train_passive_afterDefeat_baimatuan(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  m.CloseMenuSprite(0);
  guideSays(m, "敌军一仗比一仗难缠了。好在铁匠铺新开了[fill=0Xff0000]装备合成[fill=0Xffffff]，主公随我回城看看吧。", 1, 2);
  m.closeDia(3);
  openFunctionMenu(m, 4);
  touchControl(m, "ButtonMainCity", 7, 8);
  touchBuilding(m, smithy(m), 12, 13);
  touchControl(m, "ButtonCompose", 14, 15);
  guideSays(m, "装备由低到高是普通、精良、传世。几件低品质的装备，可以[fill=0Xff0000]合成[fill=0Xffffff]一件品质更高的。", 16, 17);
  guideSays(m, "往后若觉得[fill=0Xff0000]战力[fill=0Xffffff]涨得慢了，主公就来这里合成几件好装备。", 18, 19);
  m.closeDia(20);
  m.OpenMenuSprite(21);
  m.closeLimitTou(22);
  m.stop(23);
}

}  // namespace warscript::train
