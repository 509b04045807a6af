// Segments about tasks and the Lords' Way.

#include "warscript/train/blocks.hpp"
#include "warscript/train/tutorials/Train/segments.hpp"

namespace warscript::train {
namespace {

// Step k makes the touch and step g waits for the task list. The segments pass two neighbouring
// steps, such as n + 3 and n + 4, so whatever follows can count on the list being there.
void openTasks(Machine& m, Step k, Step g) { touchAndAwait(m, "ButtonMission", TYPE_TASK_LIST, k, g); }

// Needs the task screen open, so both callers run openTasks first. The rewards of the Lords' Way
// go through another button and another message, so this helper does not serve them.
void claimTaskReward(Machine& m, Step k, Step g) { touchAndAwait(m, "ButtonReceive", TYPE_GET_MISSION_REWARE, k, g); }

}  // namespace

/// The task screen, and a first reward from it.
void task(Machine& m, Step n, Step next) {
  guideSays(m, "主公忙了这一阵，已经有[fill=0Xff0000]任务[fill=0Xffffff]完成了，我们去瞧瞧吧。", n, n + 1);
  m.closeDia(n + 2);
  openTasks(m, n + 3, n + 4);
  guideSays(m, "要办的事都列在这里，每个任务的[fill=0Xff0000]目标[fill=0Xffffff]和[fill=0Xff0000]奖励[fill=0Xffffff]一看便知。", n + 5, n + 6);
  // Lines that follow each other share one closeDia, set after the last of them and before the
  // next touch.
  guideSays(m, "这一件已经办妥，请主公点击[fill=0Xff0000]领取[fill=0Xffffff]，把奖励收下。", n + 7, n + 8);
  m.closeDia(n + 9);
  claimTaskReward(m, n + 10, n + 11);
  guideSays(m, "基业初创，处处要用钱。多做任务，是眼下攒[fill=0Xff0000]铜钱[fill=0Xffffff]的好办法。", n + 12, n + 13);
  m.closeDia(n + 14);
  touchControl(m, "ButtonBack", n + 15, n + 16);
  // The jump stands at n + 31 although the last touch ends at n + 16. With n = 100 the segment
  // therefore reaches up to step 131, which matters when numbering what comes next to it.
  m.gotoIf(next, n + 31);
}

/// The reward of the levy task.
void task_zhengshou(Machine& m, Step n, Step next) {
  guideSays(m, "方才那次征收，顺带还完成了一个[fill=0Xff0000]任务[fill=0Xffffff]。主公，快去领赏吧！", n, n + 1);
  m.closeDia(n + 2);
  openTasks(m, n + 3, n + 4);
  claimTaskReward(m, n + 5, n + 6);
  guideSays(m, "既收了赋税，又得了[fill=0Xff0000]奖励[fill=0Xffffff]，真是一举两得。主公往后可要常来看看。", n + 7, n + 8);
  m.closeDia(n + 9);
  touchControl(m, "ButtonBack", n + 10, n + 11);
  m.gotoIf(next, n + 31);
}

/// After the battle of `battle4_upper`: the Lords' Way and its first reward.
void battle4_lower(Machine& m, Step n, Step next) {
  touchControl(m, "ButtonConfirm", n, n + 1);
  guideSays(m, "赢得痛快！[fill=0Xff0000]良将[fill=0Xffffff]配上[fill=0Xff0000]好装备[fill=0Xffffff]，正是克敌制胜的不二法门。", n + 2, n + 3);
  guideSays(m, "主公已有霸主之相，是时候踏上[fill=0Xff0000]霸主之路[fill=0Xffffff]了，请点开看看。", n + 4, n + 5);
  m.closeDia(n + 6);
  openLordsWay(m, n + 7, n + 8);
  guideSays(m, "[fill=0Xff0000]霸主之路[fill=0Xffffff]会一步步指明该做什么，每完成一个任务都有奖励。", n + 9, n + 10);
  guideSays(m, "第一个任务主公已经完成了，这份[fill=0Xff0000]奖励[fill=0Xffffff]快快收下吧！", n + 11, n + 12);
  m.closeDia(n + 13);
  // The control name is spelled "ButtonRecive" here and "ButtonReceive" on the task screen. They
  // are two different strings, each paired with its own message type, so keep both spellings as
  // they are.
  touchAndAwait(m, "ButtonRecive", TYPE_TASK_FAKE_REWARD, n + 14, n + 15);

  guideSays(m, "主公当心，下一个任务的敌将会使[fill=0Xff0000]妖术[fill=0Xffffff]，寻常铠甲可挡不住。", n + 16, n + 17);
  guideSays(m, "出战之前，记得给武将穿上能提高[fill=0Xff0000]策略防御[fill=0Xffffff]的装备。", n + 18, n + 19);
  m.closeDia(n + 20);
  touchControl(m, "ButtonBack", n + 21, n + 22);
  m.gotoIf(next, n + 27);
}

/// The Lords' Way names an enemy, and gives armour for his defeat.
void m_fight_6(Machine& m, Step n, Step next) {
  guideSays(m, "接下来该打谁？主公拿不定主意时，看看[fill=0Xff0000]霸主之路[fill=0Xffffff]就知道了。", n, n + 1);
  m.closeDia(n + 2);
  openLordsWay(m, n + 3, n + 4);
  guideSays(m, "任务点名的敌军就在前方，击败他们，便能得到一副[fill=0Xff0000]铠甲[fill=0Xffffff]。", n + 5, n + 6);
  m.closeDia(n + 7);
  touchControl(m, "ButtonBack", n + 8, n + 9);
  // A guided battle numbered from one step takes seven, here n + 10 to n + 16, so the next line
  // starts at n + 17.
  guidedBattle(m, n + 10);

  guideSays(m, "敌军已破，任务完成！我们回[fill=0Xff0000]霸主之路[fill=0Xffffff]交差去。", n + 17, n + 18);
  m.closeDia(n + 19);
  // The view was left through ButtonBack before the battle, so it has to be opened again before
  // the reward can be touched.
  openLordsWay(m, n + 20, n + 21);
  touchAndAwait(m, "ButtonRecive", TYPE_TASK_FAKE_REWARD, n + 22, n + 23);
  guideSays(m, "[fill=0Xff0000]铠甲[fill=0Xffffff]到手了！甲片又厚又密，主公这一仗没有白打。", n + 24, n + 25);
  m.closeDia(n + 26);
  touchControl(m, "ButtonBack", n + 27, n + 28);
  m.gotoIf(next, n + 29);
}

}  // namespace warscript::train
