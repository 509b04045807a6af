/*
 * Leads the player through the pub, the formation and the training view, and last to a waiting
 * reward. The order matters: the general recruited in steps 18 to 26 is the one placed in steps 43
 * to 48 and then trained. Each stage closes its dialogue before it asks for a touch, and the run
 * ends by bringing the menu back and closing the touch limit.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// The third patrol is beaten: a second general is recruited, placed in the formation and trained.
void train_passive_afterDefeat_xunluo(Machine& m) {
  m.init_passive(0);
  m.CloseMenuSprite(0);
  guideSays(m, "主公，敌军如今派出了[fill=0Xff0000]两员武将[fill=0Xffffff]，我们双拳难敌四手，还是先回主城整顿吧。", 0, 2);
  m.closeDia(3);
  // Shares step 3 with the closeDia before it. The menu block takes three steps, 3 to 5, so the
  // next touch starts at 6.
  openFunctionMenu(m, 3);
  touchControl(m, "ButtonMainCity", 6, 7);
  guideSays(m, "要找帮手，就得去[fill=0Xff0000]酒馆[fill=0Xffffff]。且看今天来了哪路英雄。", 8, 9);
  m.closeDia(10);
  touchBuilding(m, pub, 11, 12);

  guideSays(m, "武将有[fill=0Xff0000]五种职业[fill=0Xffffff]：猛将、铁卫、弓手靠物理攻击，谋士、医师则以策略见长。", 13, 14);
  guideSays(m, "来的个个都是好汉。主公这就[fill=0Xff0000]招募[fill=0Xffffff]一位，收入帐下吧。", 15, 16);
  m.closeDia(17);
  recruitGeneral(m, 18);
  guideSays(m, "太好了，我们也有[fill=0Xff0000]两员武将[fill=0Xffffff]了！再遇上敌军，便是二对二。", 27, 28);
  guideSays(m, "武将的[fill=0Xff0000]特长[fill=0Xffffff]各不相同，主公用人时让他们取长补短，威力远胜单打独斗。", 29, 30);
  guideSays(m, "酒馆的事办妥了。请主公点击[fill=0Xff0000]关闭[fill=0Xffffff]按钮，带新将回营。", 31, 32);
  m.closeDia(33);
  touchControl(m, "ButtonBack", 34, 35);

  guideSays(m, "光招进来还不够，没排进[fill=0Xff0000]阵型[fill=0Xffffff]的武将是不会出战的。我们去给他安排个位置。", 36, 37);
  m.closeDia(38);
  openFormation(m, 39);
  // Index 1 is the second general, counted from zero. The block fills steps 43 to 48, and the
  // formation is saved only by the later touch on ButtonMoRen.
  placeInFormation(m, 1, 43);
  guideSays(m, "位置排定了，还要[fill=0Xff0000]保存阵型[fill=0Xffffff]，他才会随主公一同出征。", 49, 50);
  guideSays(m, "还有个省事的法子：直接把武将[fill=0Xff0000]拖动[fill=0Xffffff]到阵型里，也能上阵。这回先保存吧。", 51, 52);
  m.closeDia(53);
  touchControl(m, "ButtonMoRen", 54, 55);

  guideSays(m, "新将初来乍到，等级还跟不上。不必等到开战，平日[fill=0Xff0000]训练[fill=0Xffffff]同样能让他升级。", 56, 57);
  m.closeDia(58);
  touchControl(m, "ButtonTrain", 59, 60);
  guideSays(m, "点击[fill=0Xff0000]训练[fill=0Xffffff]就能开始操练。选的训练越高级，武将得到的经验越多。", 61, 62);
  guideSays(m, "主公得空再把[fill=0Xff0000]中军帐[fill=0Xffffff]升一升，每次训练的经验还能更上一层。", 63, 64);
  m.closeDia(65);
  startTraining(m, {66, 67}, {68, 69});
  guideSays(m, "军情紧急等不得时，可以用[fill=0Xff0000]突飞猛进[fill=0Xffffff]，花费Yun Bao为武将立即增加经验。", 70, 71);
  guideSays(m, "突飞猛进每天[fill=0Xff0000]免费一次[fill=0Xffffff]，今天的还没用，主公不妨一试。", 72, 73);
  m.closeDia(74);
  rapidAdvance(m, 75, 75);  // one step for both: the zone is set anew in every tick until the advance is reported
  guideSays(m, "成了！一次[fill=0Xff0000]突飞猛进[fill=0Xffffff]，抵得上许久苦练，他已今非昔比。", 76, 77);
  m.closeDia(78);
  touchControl(m, "ButtonBack", 79, 80);

  guideSays(m, "对了，主公击败第三支巡逻队的奖励还没领呢，快去[fill=0Xff0000]霸主之路[fill=0Xffffff]看看吧。", 81, 82);
  m.closeDia(83);
  // Takes the five steps 84 to 88, so the closing calls start at 89.
  claimRewardFromList(m, 84);
  m.OpenMenuSprite(89);
  m.closeLimitTou(90);
  m.stop(91);
}

}  // namespace warscript::train
