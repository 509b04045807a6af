#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// The smithy is upgraded and the first weapon strengthened, then on to the next battle.
void train_passive_2(Machine& m) {
  m.printLine("the current line is...");
  m.CloseMenuSprite(0);
  m.init_passive(0);
  guideSays(m, "主公这次升级[fill=0Xff0000]城主府[fill=0Xffffff]，正好为强化装备打下了根基。", 1, 2);
  guideSays(m, "各处建筑的等级不能高过城主府，城主府又不能高过[fill=0Xff0000]君主等级[fill=0Xffffff]，三者要齐头并进。", 3, 4);
  guideSays(m, "如今地方宽裕了，想强化武器，就得先把[fill=0Xff0000]铁匠铺[fill=0Xffffff]升上去。", 5, 6);
  m.closeDia(7);
  touchControl(m, "ButtonClose", 8, 9);

  guideSays(m, "人靠衣装，将靠刀枪。装备能让武将变强，[fill=0Xff0000]品质[fill=0Xffffff]越高，威力越大。", 10, 11);
  guideSays(m, "可炉子太小，打不出好兵器。我们这就去[fill=0Xff0000]升级铁匠铺[fill=0Xffffff]。", 12, 13);
  guideSays(m, "听见打铁声了吗？请主公点击[fill=0Xff0000]铁匠铺[fill=0Xffffff]。", 14, 15);
  m.closeDia(16);
  touchBuilding(m, smithy(m), 17, 18);
  touchAndAwait(m, "ButtonUpdate", TYPE_BUILDING_UP, 19, 19);  // one step for both: the zone is set anew in every tick
  guideSays(m, "新炉子砌好了！主公记着，装备的等级不能超过[fill=0Xff0000]铁匠铺的等级[fill=0Xffffff]。", 21, 22);
  guideSays(m, "万事俱备，铁匠已经抡起了锤子，这就[fill=0Xff0000]强化[fill=0Xffffff]第一件武器吧！", 23, 24);
  m.closeDia(25);
  touchControl(m, "ButtonStrengthen", 26, 27);
  touchItem(m, "ListBoxWeapon", 0, 29, 30);
  touchControl(m, "ButtonStreng", 31, 32);

  guideSays(m, "强化完成，刀口亮得能照见人！主公，我们继续[fill=0Xff0000]征战[fill=0Xffffff]，试试它的锋芒。", 34, 35);
  m.closeDia(36);
  touchControl(m, "ButtonClose", 38, 40);
  chooseInstance(m, 1, {41, 42}, {44, 46});
  guidedBattle(m, 47);
  m.OpenMenuSprite(54);
  m.closeLimitTou(55);
  m.stop(56);
}

}  // namespace warscript::train
