// Segments that lead through campaign battles.
//
// An `_upper` and a `_lower` segment are the halves of one battle. The upper half ends once the challenge is accepted,
// without a pause, and the lower half begins on the result screen.

#include "warscript/train/blocks.hpp"
#include "warscript/train/tutorials/Train/segments.hpp"

namespace warscript::train {
namespace {

/// Steps k to k + 3.
void challengeTarget(Machine& m, Step k) {
  touchWarTarget(m, k, k + 1);
  challenge(m, k + 2, k + 3);
}

/// Steps k to k + 7: from the city into a battle of the first campaign.
void marchOut(Machine& m, Step k) {
  chooseInstance(m, 0, k);
  challengeTarget(m, k + 4);
}

}  // namespace

// ---- Battles in two halves ----

/// The army sets out.
void battle1_upper(Machine& m, Step n, Step next) {
  guideSays(m, "养兵千日，用兵一时。请主公点击[fill=0Xff0000]征战[fill=0Xffffff]，率军讨伐黄巾贼！", n, n + 1);
  m.closeDia(n + 2);
  marchOut(m, n + 3);
  m.gotoIf(next, n + 17);
}

/// The battle is won, and the main house comes next.
void battle1_lower(Machine& m, Step n, Step next) {
  touchControl(m, "ButtonConfirm", n, n + 1);
  guideSays(m, "旗开得胜！[fill=0Xff0000]黄巾贼[fill=0Xffffff]望风而逃，将士们都在为主公欢呼呢。", n + 2, n + 3);
  guideSays(m, "前方要打胜仗，后方也得稳固。我们先回主城，把[fill=0Xff0000]城主府[fill=0Xffffff]升一升吧。", n + 4, n + 5);
  m.closeDia(n + 6);
  touchControl(m, "ButtonMainCity", n + 7, n + 8);
  m.gotoIf(next, n + 15);
}

/// The upgraded general is put to the test.
void battle2_upper(Machine& m, Step n, Step next) {
  guideSays(m, "武将升级之后长进了多少？主公带他[fill=0Xff0000]征战[fill=0Xffffff]一场，便见分晓。", n, n + 1);
  m.closeDia(n + 2);
  marchOut(m, n + 3);
  m.gotoIf(next, n + 13);
}

/// He has passed it.
void battle2_lower(Machine& m, Step n, Step next) {
  touchControl(m, "ButtonConfirm", n, n + 1);
  guideSays(m, "真是今非昔比！武将的[fill=0Xff0000]等级[fill=0Xffffff]一上去，打起仗来就轻松多了。", n + 2, n + 3);
  guideSays(m, "前面还有一支[fill=0Xff0000]黄巾军[fill=0Xffffff]拦路。主公，我们一鼓作气，把他们也拿下！", n + 4, n + 5);
  m.closeDia(n + 6);
  m.gotoIf(next, n + 20);
}

/// The next troop, from the campaign map.
void battle3_upper(Machine& m, Step n, Step next) {
  challengeTarget(m, n);
  m.gotoIf(next, n + 5);
}

/// The enemy is getting harder, and the generals need weapons.
void battle3_lower(Machine& m, Step n, Step next) {
  touchControl(m, "ButtonConfirm", n, n + 1);
  guideSays(m, "这一仗赢得好险。越往前走，[fill=0Xff0000]敌军[fill=0Xffffff]就越难缠了。", n + 2, n + 3);
  guideSays(m, "工欲善其事，必先利其器。主公，我们回主城给武将配上[fill=0Xff0000]武器[fill=0Xffffff]再来。", n + 4, n + 5);
  m.closeDia(n + 6);
  touchControl(m, "ButtonMainCity", n + 7, n + 8);
  m.gotoIf(next, n + 11);
}

/// The army sets out with its new weapons. The lower half is in tasks.cpp.
void battle4_upper(Machine& m, Step n, Step next) {
  guideSays(m, "武将们换上了新兵器，个个摩拳擦掌。主公，下令再次[fill=0Xff0000]征战[fill=0Xffffff]吧！", n, n + 1);
  m.closeDia(n + 2);
  marchOut(m, n + 3);
  m.gotoIf(next, n + 17);
}

// ---- The first campaign ----

/// The guide shows the way into the first campaign and takes leave.
void goodbye(Machine& m, Step n, Step next) {
  guideSays(m, "第一场战役的尽头，是黄巾头领[fill=0Xff0000]张宝[fill=0Xffffff]在坐镇。击败他，这一方才算太平。", n, n + 1);
  m.closeDia(n + 2);
  chooseInstance(m, 0, n + 3);
  guideSays(m, "我就送到这里了。愿主公所向披靡，早日成就[fill=0Xff0000]霸业[fill=0Xffffff]，我们后会有期！", n + 7, n + 8);
  m.closeDia(n + 9);
  m.gotoIf(next, n + 12);
}

/// One battle, with the mask switched as in the main tutorial.
void got_prize(Machine& m, Step n, Step next) {
  guidedBattleWithMask(m, n);
  m.gotoIf(next, n + 7);
}

/// From the city, to try the strengthened saber.
void fight_4(Machine& m, Step n, Step next) {
  guideSays(m, "强化过的[fill=0Xff0000]战刀[fill=0Xffffff]寒光逼人！主公，正好拿黄巾贼来试试锋芒。", n, n + 1);
  m.closeDia(n + 2);
  chooseInstance(m, 0, n + 3);
  guidedBattle(m, n + 7);
  m.gotoIf(next, n + 14);
}

/// The strengthened saber wins easily.
void fight_5(Machine& m, Step n, Step next) {
  guidedBattle(m, n);
  guideSays(m, "势如破竹！战刀一经[fill=0Xff0000]强化[fill=0Xffffff]，贼兵竟连几个回合都招架不住。", n + 7, n + 8);
  m.closeDia(n + 9);
  m.gotoIf(next, n + 10);
}

/// One battle, without a word.
void fight_6(Machine& m, Step n, Step next) {
  guidedBattle(m, n);
  m.gotoIf(next, n + 7);
}

/// A battle wins boots.
void fight_7(Machine& m, Step n, Step next) {
  guidedBattle(m, n);
  guideSays(m, "主公，战利品里有一双[fill=0Xff0000]战靴[fill=0Xffffff]！穿上它能提高[fill=0Xff0000]策略防御[fill=0Xffffff]，正好对付黄巾军的妖术。", n + 7, n + 8);
  m.closeDia(n + 9);
  m.gotoIf(next, n + 10);
}

/// The rebels' chief is beaten, and what it takes to move the city.
void fight_10(Machine& m, Step n, Step next) {
  guidedBattle(m, n);
  guideSays(m, "[fill=0Xff0000]黄巾头领[fill=0Xffffff]败在了主公手下！经此一战，我们也该找个更大的地方安身了。", n + 7, n + 8);
  guideSays(m, "[fill=0Xff0000]迁城[fill=0Xffffff]要先办成两件事：击败指定的敌军，再把城主府升到10级。", n + 9, n + 10);
  m.closeDia(n + 11);
  touchControl(m, "ButtonBack", n + 12, n + 13);
  m.gotoIf(next, n + 14);
}

void fight_11(Machine& m, Step n, Step next) { fight_6(m, n, next); }

void fight_12(Machine& m, Step n, Step next) { fight_6(m, n, next); }

/// Starts a battle and leaves the player to it.
void fight_13(Machine& m, Step n, Step next) {
  challengeTarget(m, n);
  m.gotoIf(next, n + 4);
}

// ---- The second campaign ----

/// Its first battle wins armour.
void sec_fight_1(Machine& m, Step n, Step next) {
  guideSays(m, "[fill=0Xff0000]第二场战役[fill=0Xffffff]里都是张角的精兵。主公，我们先拔掉他的前哨！", n, n + 1);
  m.closeDia(n + 2);
  chooseInstance(m, 1, n + 3);
  guidedBattle(m, n + 7);
  guideSays(m, "前哨已破，还从敌营里搜出一副[fill=0Xff0000]铠甲[fill=0Xffffff]，正好给武将防身。", n + 14, n + 15);
  m.closeDia(n + 16);
  m.gotoIf(next, n + 31);
}

/// The last guided battle.
void sec_fight_3(Machine& m, Step n, Step next) {
  guidedBattle(m, n);
  guideSays(m, "治城、用将、打仗，主公都已得心应手。[fill=0Xff0000]新手引导[fill=0Xffffff]到此结束，天下就等您去闯了！", n + 7, n + 8);
  m.closeDia(n + 9);
  m.gotoIf(next, n + 28);
}

}  // namespace warscript::train
