#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// A saber is won, put on and tried in two battles, and a Lords' Way reward is claimed.
void train_passive_gloryway_sword(Machine& m) {
  m.init_passive(0);
  m.logLine("the cur line...");  // in every tick, whatever `isTest` says
  m.CloseMenuSprite(0);
  guideSays(m, "敌将只顾逃命，连随身的[fill=0Xff0000]战刀[fill=0Xffffff]都丢下了，倒便宜了我们！", 1, 2);
  guideSays(m, "主公瞧瞧它的[fill=0Xff0000]品质[fill=0Xffffff]。装备分三等：白色普通，绿色精良，金色的传世最为难得。", 3, 4);
  guideSays(m, "好刀可不能闲着。请主公这就给武将[fill=0Xff0000]装备战刀[fill=0Xffffff]，下一仗正好用上。", 7, 8);
  m.closeDia(9);
  touchControl(m, "ButtonBack", 10, 11);
  m.jumpToInstance(12);
  openFunctionMenu(m, 12);
  fitEquipment(m, "ButtonWeapon", 0, fittingFrom(15));

  guideSays(m, "主公当心，前方埋伏着一支[fill=0Xff0000]精锐部队[fill=0Xffffff]！好在战刀在手，足以杀出一条路来。", 25, 26);
  m.closeDia(27);
  guidedBattle(m, 28);
  guideSays(m, "连精锐也挡不住这一刀，这件[fill=0Xff0000]武器[fill=0Xffffff]果然立了大功！我们接着往前打。", 35, 36);
  m.closeDia(37);
  guidedBattle(m, 38);

  guideSays(m, "下一个敌将穿着一身上好的[fill=0Xff0000]铠甲[fill=0Xffffff]，定要夺过来！动手之前，主公先把任务奖励领了吧。", 45, 46);
  m.closeDia(47);
  claimRewardFromList(m, 48);
  m.OpenMenuSprite(53);
  m.closeLimitTou(54);
  m.stop(55);
}

}  // namespace warscript::train
