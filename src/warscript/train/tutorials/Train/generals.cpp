// Segments about recruiting, training and placing generals.

#include "warscript/train/blocks.hpp"
#include "warscript/train/tutorials/Train/segments.hpp"

namespace warscript::train {

/// A general is recruited at the pub.
void call_for_role(Machine& m, Step n, Step next) {
  guideSays(m, "千军易得，一将难求。主公要成大事，帐下还得多几员[fill=0Xff0000]武将[fill=0Xffffff]才行。", n, n + 1);
  guideSays(m, "四方豪杰都爱在[fill=0Xff0000]酒馆[fill=0Xffffff]歇脚，要招募武将，去那里准没错。", n + 2, n + 3);
  m.closeDia(n + 4);
  touchBuilding(m, pub, n + 5, n + 6);
  touchControl(m, "ButtonRecruit", n + 7, n + 8);

  guideSays(m, "武将共有五种职业。[fill=0Xff0000]猛将[fill=0Xffffff]冲锋陷阵，[fill=0Xff0000]铁卫[fill=0Xffffff]坚守前排，[fill=0Xff0000]弓手[fill=0Xffffff]远射制敌。", n + 9, n + 10);
  guideSays(m, "另外两种以智取胜：[fill=0Xff0000]谋士[fill=0Xffffff]用计破敌，[fill=0Xff0000]医师[fill=0Xffffff]救治伤兵。主公来挑一位吧。", n + 11, n + 12);
  m.closeDia(n + 13);
  touchItem(m, "ListBoxUp", 1, n + 14, n + 15);
  guideSays(m, "此人气宇不凡，正是可用之才。请主公点击[fill=0Xff0000]招募[fill=0Xffffff]，把他收入帐下！", n + 16, n + 17);
  m.closeDia(n + 18);

  // Unlike `recruitShownGeneral`, this waits for the touch and not for the server.
  touchControl(m, "ButtonRecruit", n + 19, n + 20);
  m.wait(40, n + 21);
  touchControl(m, "ButtonClick", n + 22, n + 23);
  guideSays(m, "主公又得一员[fill=0Xff0000]良将[fill=0Xffffff]，真是如虎添翼！我们这就带他回营。", n + 24, n + 25);
  m.closeDia(n + 26);
  touchControl(m, "ButtonBack", n + 27, n + 28);
  m.gotoIf(next, n + 32);
}

/// The new general starts training.
void train_for_role(Machine& m, Step n, Step next) {
  guideSays(m, "新来的武将还没见过大阵仗，主公先让他[fill=0Xff0000]训练[fill=0Xffffff]一番，长些经验吧。", n, n + 1);
  m.closeDia(n + 2);
  touchControl(m, "ButtonTrain", n + 3, n + 4);
  touchItem(m, "ListBoxLeft", 1, n + 5, n + 6);
  guideSays(m, "[fill=0Xff0000]训练模式[fill=0Xffffff]有好几种，花费和得到的经验各不相同。这次就用眼前这一种吧。", n + 7, n + 8);
  m.closeDia(n + 9);
  startTraining(m, {n + 10, n + 11}, {n + 12, n + 13});
  guideSays(m, "他已经操练起来了。主公若把[fill=0Xff0000]中军帐[fill=0Xffffff]升上去，训练的经验还会更多。", n + 14, n + 15);
  m.closeDia(n + 16);
  m.gotoIf(next, n + 26);
}

/// Three rapid advances take the general to level 11. Each waits for the touch, not for the server.
void sudden_uplevel(Machine& m, Step n, Step next) {
  guideSays(m, "军情紧急，等不得慢慢练了。[fill=0Xff0000]突飞猛进[fill=0Xffffff]虽要花些Yun Bao，却能让武将立刻得到经验。", n, n + 1);
  m.closeDia(n + 2);
  touchControl(m, "ButtonAdvance", n + 3, n + 4);
  guideSays(m, "果然立竿见影！请主公再点两次，一口气把他升到[fill=0Xff0000]11级[fill=0Xffffff]。", n + 5, n + 6);
  m.closeDia(n + 7);
  touchControl(m, "ButtonAdvance", n + 8, n + 9);
  touchControl(m, "ButtonAdvance", n + 10, n + 11);
  guideSays(m, "11级了！武将的等级越高，[fill=0Xff0000]战力[fill=0Xffffff]就越强，如今他已能独当一面。", n + 12, n + 13);
  m.closeDia(n + 14);
  touchControl(m, "ButtonBack", n + 15, n + 16);
  m.gotoIf(next, n + 30);
}

/// A general is dragged into the formation, which is then saved. The first step is n + 2.
void step_to_matrix(Machine& m, Step n, Step next) {
  guideSays(m, "主公，武将留在营中可立不了功。我们去[fill=0Xff0000]阵型[fill=0Xffffff]里给他安排个位置吧。", n + 2, n + 3);
  m.closeDia(n + 4);
  openFormation(m, n + 5);
  guideSays(m, "请按住武将，顺着箭头把他[fill=0Xff0000]拖入阵中[fill=0Xffffff]，再保存阵型，他就能出战了。", n + 9, n + 10);
  m.closeDia(n + 11);
  dragHint(m, {260, 200}, {163, 105, 255, 290}, n + 12);
  touchControl(m, "ButtonMoRen", n + 17, n + 18);
  m.gotoIf(next, n + 55);
}

/// A look at a general's skills.
void skill(Machine& m, Step n, Step next) {
  guideSays(m, "两军交锋，一招[fill=0Xff0000]技能[fill=0Xffffff]往往就能扭转战局。主公，来看看武将们的绝活吧。", n, n + 1);
  m.closeDia(n + 2);
  touchControl(m, "ButtonJeneral", n + 3, n + 4);
  touchControl(m, "ButtonSkill", n + 5, n + 6);
  guideSays(m, "每种[fill=0Xff0000]职业[fill=0Xffffff]都有自己的技能，猛将的招式，谋士可学不来。", n + 7, n + 8);
  guideSays(m, "想学新技能，就得有[fill=0Xff0000]技能书[fill=0Xffffff]。主公日后得了，可要好好收着。", n + 9, n + 10);
  guideSays(m, "学会之后还能[fill=0Xff0000]技能进阶[fill=0Xffffff]，阶数越高，施展出来的威力就越大。", n + 11, n + 12);
  m.closeDia(n + 13);
  touchControl(m, "ButtonBack", n + 14, n + 15);
  m.gotoIf(next, n + 25);
}

}  // namespace warscript::train
