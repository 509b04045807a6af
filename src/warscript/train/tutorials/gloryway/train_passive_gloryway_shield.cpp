/*
 * Leads from the news of the armour, through the equipment screen, to one guided battle, on a
 * single rising count of steps.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// A piece of armour is won, put on and tried in one battle.
void train_passive_gloryway_shield(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  m.CloseMenuSprite(0);
  guideSays(m, "主公，我们得了一副[fill=0Xff0000]铠甲[fill=0Xffffff]！它能抵挡物理攻击，快给武将披挂起来吧。", 2, 3);
  m.closeDia(4);
  touchControl(m, "ButtonBack", 5, 6);
  m.jumpToInstance(7);
  // Shares step 7 with the jump above; its own steps run up to 9, as the fitting starts at 10.
  openFunctionMenu(m, 7);
  // Equipping ends at 17 and going back starts at 32, so this call spans the gap and the guide
  // resumes at 34.
  fitEquipment(m, "ButtonBody", 0, {.generals = {10, 11}, .slot = {12, 13}, .item = {14, 15}, .equip = {16, 17}, .back = Beat{32, 33}});

  guideSays(m, "有铠甲护身，刀砍箭射这些[fill=0Xff0000]物理攻击[fill=0Xffffff]就不足为惧了。找一队敌军试试吧！", 34, 35);
  m.closeDia(36);
  guidedBattle(m, 37);
  guideSays(m, "果然是副好甲！不过[fill=0Xff0000]霸主之路[fill=0Xffffff]还长得很，愿随主公一步一步走下去。", 44, 45);
  m.closeDia(46);
  m.OpenMenuSprite(47);
  m.closeLimitTou(48);
  m.stop(49);
}

}  // namespace warscript::train
