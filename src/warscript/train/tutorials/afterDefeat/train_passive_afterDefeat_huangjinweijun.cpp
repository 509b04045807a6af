#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// The rebel guard is beaten at level 15: a reward is claimed, and the smithy's strengthen view is shown.
void train_passive_afterDefeat_huangjinweijun(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  m.CloseMenuSprite(0);
  guideSays(m, "这一仗打完，主公已经15级了！[fill=0Xff0000]霸主之路[fill=0Xffffff]里有份任务奖励，先去领了吧。", 2, 3);
  m.closeDia(4);
  claimReward(m, 5);

  guideSays(m, "再往前都是敌军精锐，眼下硬拼恐怕要吃亏。我们先回主城[fill=0Xff0000]强化装备[fill=0Xffffff]，再来不迟。", 9, 10);
  m.closeDia(11);
  openFunctionMenu(m, 12, {14, 16}, 18);
  touchControl(m, "ButtonMainCity", 18, 20);
  guideSays(m, "强化装备要去[fill=0Xff0000]铁匠铺[fill=0Xffffff]。炉火已经烧旺，就等主公过去了。", 22, 24);
  m.closeDia(26);
  touchBuilding(m, smithy(m), 28, 30);
  touchControl(m, "ButtonStrengthen", 32, 34);

  // The run ends in the strengthen view, and waits for no strengthening.
  guideSays(m, "强化时若出了[fill=0Xff0000]暴击[fill=0Xffffff]，便能事半功倍。铁匠铺等级越高，暴击的机会就越大。", 36, 38);
  guideSays(m, "趁热打铁，主公现在就挑件装备[fill=0Xff0000]强化[fill=0Xffffff]，试试今天的手气吧！", 40, 42);
  m.closeDia(44);
  m.OpenMenuSprite(46);
  m.closeLimitTou(48);
  m.stop(50);
}

}  // namespace warscript::train
