/*
 * Fits the sword first and then fights twice, so that both battles are fought with it. Each battle
 * takes seven steps, 28 to 34 and 38 to 44, and its mask steps lie inside that range.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Yan Zheng is beaten: his sword is put on and tried in two battles.
void train_passive_afterDefeat_yanzheng(Machine& m) {
  m.init_passive(0);
  m.CloseMenuSprite(0);
  guideSays(m, "严政带着残兵落荒而逃，慌乱中掉下了一柄[fill=0Xff0000]宝剑[fill=0Xffffff]。主公，这可是件好东西！", 1, 2);
  guideSays(m, "宝剑正该配英雄。快给我们的武将[fill=0Xff0000]装备[fill=0Xffffff]上，他出手就更有威力了。", 7, 8);
  m.closeDia(9);
  openFunctionMenu(m, 10);
  fitEquipment(m, "ButtonWeapon", 0, {.generals = {13, 16}, .slot = {17, 18}, .item = {19, 20}, .equip = {21, 22}, .back = Beat{23, 24}});

  guideSays(m, "探子来报，黄巾军的[fill=0Xff0000]精锐[fill=0Xffffff]正在前面设伏。主公放心，有这柄宝剑，尽可应付！", 25, 26);
  m.closeDia(27);
  guidedBattle(m, battleFrom(28), MaskSteps{29, 31, 33, 34});
  guideSays(m, "伏兵一触即溃，有没有趁手的[fill=0Xff0000]武器[fill=0Xffffff]果然大不一样！主公，我们趁势再打一场。", 35, 36);
  m.closeDia(37);
  // The first mask step is two after the start here, but one after it in the battle before.
  guidedBattle(m, battleFrom(38), MaskSteps{40, 41, 43, 44});
  m.OpenMenuSprite(45);
  m.closeLimitTou(46);
  m.stop(47);
}

}  // namespace warscript::train
