#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Zhang Mancheng is beaten: hide armour and hide boots are put on, in the course of six battles.
void train_passive_afterDefeat_zhangmancheng(Machine& m) {
  m.init_passive(0);
  m.CloseMenuSprite(0);
  guideSays(m, "张曼成丢盔弃甲，他那件[fill=0Xff0000]皮甲[fill=0Xffffff]归我们了！主公，给武将穿上，也好少受些伤。", 1, 2);
  m.closeDia(3);
  openFunctionMenu(m, 4);
  fitEquipment(m, "ButtonBody", 0, {.generals = {7, 11}, .slot = {12, 13}, .item = {14, 15}, .equip = {16, 17}, .back = Beat{32, 33}});

  guideSays(m, "皮甲刚上身，又有一队[fill=0Xff0000]黄巾贼[fill=0Xffffff]杀过来了。来得正好，请主公下令迎敌！", 34, 35);
  m.closeDia(36);
  guidedBattle(m, battleFrom(37), MaskSteps{38, 41, 42, 43});

  guideSays(m, "贼兵越来越密，他们的头领[fill=0Xff0000]张宝[fill=0Xffffff]想必就在附近。我们一路杀过去！", 44, 45);
  m.closeDia(46);
  // The mask goes off at the gate's own step, so again in every tick that the gate holds.
  guidedBattle(m, battleFrom(47), MaskSteps{50, 51, 52, 55});
  // On and off again in the tick of the pause: this battle alone runs without the mask.
  guidedBattle(m, {.target = {56, 57}, .challenge = {59, 60}, .pause = 61, .confirm = {62, 63}}, MaskSteps{58, 61, 61, 64});
  guidedBattle(m, {.target = {65, 66}, .challenge = {68, 70}, .pause = 74, .confirm = {80, 82}}, MaskSteps{67, 72, 76, 84});

  guideSays(m, "连战连捷，还缴获了一双[fill=0Xff0000]皮靴[fill=0Xffffff]！它能抵御策略攻击，主公也给武将换上吧。", 86, 88);
  m.closeDia(90);
  fitEquipment(m, "ButtonFoot", 0, {.generals = {92, 94}, .slot = {96, 98}, .item = {100, 102}, .equip = {104, 106}, .back = Beat{108, 110}});
  guidedBattle(m, {.target = {112, 114}, .challenge = {118, 120}, .pause = 124, .confirm = {128, 130}}, MaskSteps{116, 122, 126, 132});

  guideSays(m, "[fill=0Xff0000]张宝[fill=0Xffffff]竟在阵前叫骂，笑我们只有一员武将！主公，这就去灭了他，看他还笑不笑得出。", 134, 136);
  m.closeDia(138);
  guidedBattle(m, {.target = {140, 142}, .challenge = {146, 148}, .pause = 152, .confirm = {156, 158}}, MaskSteps{144, 150, 154, 160});
  m.OpenMenuSprite(163);
  m.closeLimitTou(164);
  m.stop(166);
}

}  // namespace warscript::train
