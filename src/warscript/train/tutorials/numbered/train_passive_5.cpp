/*
 * Carries one new general from the pub to the battlefield in a single long script. A reward is
 * claimed, the general is recruited, placed in the formation, trained and given a rapid advance,
 * then a second reward leads into choosing the next instance. The stages depend on their order, as
 * the formation and the training both work on the general recruited before them.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// The main house is upgraded: a second general is recruited, placed in the formation and trained.
void train_passive_5(Machine& m) {
  m.init_passive(0);
  m.CloseMenuSprite(0);
  leaveUpgradeView(m);
  guideSays(m, "主公，升级城主府的任务完成了！快到[fill=0Xff0000]霸主之路[fill=0Xffffff]领取奖励吧。", 5, 6);
  m.closeDia(7);
  // Takes one number but spans four steps, 8 to 11, so the guide resumes at 12.
  claimReward(m, 8);

  // The game host answers the touch on the Lords' Way with the pub's recruit list.
  guideSays(m, "奖励到手了。不过敌军越来越强，帐下只有一员[fill=0Xff0000]武将[fill=0Xffffff]，终究独木难支。", 12, 13);
  guideSays(m, "听说[fill=0Xff0000]酒馆[fill=0Xffffff]里常有豪杰落脚，主公不妨去寻访一番。", 14, 15);
  m.closeDia(16);
  touchControl(m, "ButtonLordsWay", 17, 18);
  guideSays(m, "武将分为[fill=0Xff0000]猛将、铁卫、弓手、谋士、医师[fill=0Xffffff]五种职业，上了战场各有各的用处。", 19, 20);
  m.closeDia(26);
  // Row 0 is the first entry in the list, and it is the one the guide goes on to praise.
  touchItem(m, "ListBoxUp", 0, 31, 32);
  guideSays(m, "主公好运气，竟来了一位[fill=0Xff0000]五星武将[fill=0Xffffff]！快快招募，莫让他投了别家。", 33, 34);
  m.closeDia(35);
  recruitShownGeneral(m, {36, 38}, 40, {42, 44});

  guideSays(m, "每位武将都有自己的[fill=0Xff0000]特长[fill=0Xffffff]，有的善攻，有的善守，搭配得当便能以弱胜强。", 50, 52);
  guideSays(m, "武将多了，谁在前、谁在后就有讲究了。主公，随我去学学布置[fill=0Xff0000]阵型[fill=0Xffffff]吧。", 54, 56);
  m.closeDia(58);
  touchControl(m, "ButtonBack", 60, 62);
  // The formation view has to be open before the placing below, which starts at 78.
  openFormation(m, 64);
  guideSays(m, "武将只有[fill=0Xff0000]上阵[fill=0Xffffff]才能出战。请主公把新来的武将放进阵型。", 71, 72);
  m.closeDia(73);
  // Index 1 is the second general, counted from 0. The general is picked, picked again after a
  // wait at 81, and then placed.
  placeInFormation(m, 1, {.pick = {78, 80}, .wait = 81, .pickAgain = {82, 84}, .place = {86, 88}});
  touchControl(m, "ButtonMoRen", 90, 92);
  guideSays(m, "[fill=0Xff0000]阵型[fill=0Xffffff]保存好了，两位武将从此可以并肩作战！", 94, 96);

  guideSays(m, "只是新将等级尚低。好在除了打仗，[fill=0Xff0000]训练[fill=0Xffffff]也能让武将获得经验。", 98, 100);
  m.closeDia(108);
  touchControl(m, "ButtonTrain", 110, 112);
  guideSays(m, "事不宜迟，这就让新来的武将[fill=0Xff0000]开始训练[fill=0Xffffff]吧。", 114, 116);
  guideSays(m, "[fill=0Xff0000]中军帐[fill=0Xffffff]等级越高，训练得到的经验就越多，主公日后记得升级。", 118, 120);
  m.closeDia(122);
  // Training begins before the rapid advance, which the guide presents as a quicker way to the
  // same experience.
  startTraining(m, {124, 126}, {128, 130});
  guideSays(m, "若嫌训练太慢，可以花些Yun Bao[fill=0Xff0000]突飞猛进[fill=0Xffffff]，经验立刻到手。", 132, 134);
  guideSays(m, "每天都有一次[fill=0Xff0000]免费[fill=0Xffffff]的突飞猛进，主公现在就试试吧！", 136, 138);
  m.closeDia(140);
  rapidAdvance(m, 142, 144);
  guideSays(m, "[fill=0Xff0000]突飞猛进[fill=0Xffffff]成功！士别三日，当刮目相看，他却只用了一眨眼。", 146, 148);
  m.closeDia(150);
  touchControl(m, "ButtonBack", 152, 154);

  guideSays(m, "新将已经安顿妥当，[fill=0Xff0000]霸主之路[fill=0Xffffff]又有一份任务奖励在等主公了。", 155, 156);
  m.closeDia(157);
  claimReward(m, 158);
  guideSays(m, "主公，探子来报：黄巾首领[fill=0Xff0000]张角[fill=0Xffffff]听说兄弟战死，发誓要找我们报仇！", 164, 165);
  guideSays(m, "与其等他兵临城下，不如先发制人。请主公即刻[fill=0Xff0000]征战[fill=0Xffffff]，出城迎敌！", 166, 167);
  m.closeDia(168);
  chooseInstance(m, 1, {170, 172}, {174, 176});
  m.OpenMenuSprite(178);
  m.closeLimitTou(180);
  m.stop(182);
}

}  // namespace warscript::train
