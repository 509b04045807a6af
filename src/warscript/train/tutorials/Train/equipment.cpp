// Segments about wearing and strengthening equipment.

#include <string_view>

#include "warscript/train/blocks.hpp"
#include "warscript/train/tutorials/Train/segments.hpp"

namespace warscript::train {
namespace {

/// Steps k to k + 7: fits the first item of the list, and stays in the generals' view.
void fitAndStay(Machine& m, std::string_view slot, Step k) {
  FittingSteps steps = fittingFrom(k);
  steps.back.reset();
  fitEquipment(m, slot, 0, steps);
}

/// Steps k to k + 9: strengthens what is worn in the slot, and leaves the generals' view.
void strengthenAndLeave(Machine& m, std::string_view slot, Step k) {
  touchControl(m, slot, k, k + 1);
  touchControl(m, "ButtonStrengthen", k + 2, k + 3);
  touchAndAwait(m, "ButtonStreng", TYPE_STRENGTH_EQUIP, k + 4, k + 5);
  touchControl(m, "ButtonClose", k + 6, k + 7);
  touchControl(m, "ButtonBack", k + 8, k + 9);
}

}  // namespace

/// The smithy is upgraded and the saber strengthened.
void equip_uplevel(Machine& m, Step n, Step next) {
  guideSays(m, "主公，装备的[fill=0Xff0000]品质[fill=0Xffffff]看颜色便知：白色是普通，绿色是精良，金色是传世。", n, n + 1);
  guideSays(m, "不论哪种品质，送到[fill=0Xff0000]铁匠铺[fill=0Xffffff]强化一番，都能更上一层楼。", n + 2, n + 3);
  guideSays(m, "只是装备的等级不能超过[fill=0Xff0000]铁匠铺等级[fill=0Xffffff]，我们得先把铺子升上去。", n + 4, n + 5);
  m.closeDia(n + 6);
  touchBuilding(m, smithy(m), n + 7, n + 8);
  touchAndAwait(m, "ButtonUpdate", TYPE_BUILDING_UP, n + 9, n + 10);
  touchControl(m, "ButtonStrengthen", n + 11, n + 12);
  touchItem(m, "ListBoxWeapon", 0, n + 13, n + 14);

  guideSays(m, "强化并非次次都成，[fill=0Xff0000]成功率[fill=0Xffffff]每30分钟就会变一次。", n + 15, n + 16);
  guideSays(m, "主公日后可以挑[fill=0Xff0000]成功率高[fill=0Xffffff]的时候再来，能省下不少铜钱。", n + 17, n + 18);
  guideSays(m, "今天炉火正旺，就先拿这把战刀试试手，请点击[fill=0Xff0000]强化[fill=0Xffffff]！", n + 19, n + 20);
  m.closeDia(n + 21);
  touchAndAwait(m, "ButtonStreng", TYPE_STRENGTH_EQUIP, n + 22, n + 23);
  touchControl(m, "ButtonClose", n + 24, n + 25);
  m.gotoIf(next, n + 26);
}

/// A weapon is put on, and where better ones come from.
void equip_wear(Machine& m, Step n, Step next) {
  guideSays(m, "兵器再好，躺在仓库里也杀不了敌。装备要让武将[fill=0Xff0000]穿戴[fill=0Xffffff]上才有效果。", n, n + 1);
  m.closeDia(n + 2);
  touchControl(m, "ButtonJeneral", n + 3, n + 4);
  touchControl(m, "ButtonEquip", n + 5, n + 6);
  guideSays(m, "每件装备都有自己的位置。请主公点开[fill=0Xff0000]武器[fill=0Xffffff]一栏，给他挑件趁手的。", n + 7, n + 8);
  m.closeDia(n + 9);
  touchControl(m, "ButtonWeapon", n + 10, n + 11);
  touchItem(m, "ListBox0", 1, n + 12, n + 13);
  touchAndAwait(m, "ButtonEquip", TYPE_ADD_EQUIP, n + 14, n + 15);
  guideSays(m, "主公请看，兵器一上手，他的[fill=0Xff0000]攻击[fill=0Xffffff]立刻就涨了！", n + 16, n + 17);
  guideSays(m, "想要更好的装备，可以去[fill=0Xff0000]征战[fill=0Xffffff]中缴获，也可以到[fill=0Xff0000]市场[fill=0Xffffff]上选购。", n + 18, n + 19);

  // No guard: this line stands for one tick.
  m.openDia(guideLabel, "装备妥当，我们[fill=0Xff0000]返回[fill=0Xffffff]吧。", n + 30);
  m.closeDia(n + 31);
  touchControl(m, "ButtonBack", n + 32, n + 33);
  m.gotoIf(next, n + 35);
}

/// The first general takes the new sword.
void equip_wear_again(Machine& m, Step n, Step next) {
  guideSays(m, "宝剑赠英雄。主公，新得的这把[fill=0Xff0000]宝剑[fill=0Xffffff]，就给最早追随您的那员武将换上吧。", n, n + 1);
  m.closeDia(n + 2);
  touchControl(m, "ButtonJeneral", n + 3, n + 4);
  touchItem(m, "ListBoxLeft", 0, n + 5, n + 6);
  touchControl(m, "ButtonWeapon", n + 7, n + 8);
  touchItem(m, "ListBoxEquip", 1, n + 9, n + 10);
  touchAndAwait(m, "ButtonEquip", TYPE_ADD_EQUIP, n + 11, n + 12);
  touchControl(m, "ButtonBack", n + 13, n + 14);
  m.gotoIf(next, n + 30);
}

/// A saber is put on, and taken to the city to be strengthened.
void equip_after_m_1(Machine& m, Step n, Step next) {
  guideSays(m, "好一把[fill=0Xff0000]战刀[fill=0Xffffff]，比武将手里那把锋利多了！主公快给他换上。", n, n + 1);
  m.closeDia(n + 2);
  fitEquipment(m, "ButtonWeapon", 1, fittingFrom(n + 3));
  guideSays(m, "好刀还需勤打磨，再好的装备也要[fill=0Xff0000]强化[fill=0Xffffff]过，才显得出真正的威力。", n + 13, n + 14);
  guideSays(m, "下一支敌军可不好对付。主公，我们先回[fill=0Xff0000]主城[fill=0Xffffff]把刀磨利，再来会他。", n + 15, n + 16);
  m.closeDia(n + 17);
  touchControl(m, "ButtonMainCity", n + 18, n + 19);
  m.gotoIf(next, n + 20);
}

/// Armour is put on.
void equip_7(Machine& m, Step n, Step next) {
  guideSays(m, "战场上刀箭无眼，光有利刃可不够。主公，给武将披上[fill=0Xff0000]铠甲[fill=0Xffffff]吧。", n, n + 1);
  m.closeDia(n + 2);
  fitEquipment(m, "ButtonBody", 0, fittingFrom(n + 3));
  guideSays(m, "铠甲能提高[fill=0Xff0000]物理防御[fill=0Xffffff]，再遇上敌军的猛将、弓手，伤亡就小多了。", n + 13, n + 14);
  m.closeDia(n + 15);
  m.gotoIf(next, n + 33);
}

/// Armour is put on without a word. Unlike `fitEquipment`, this does not wait for the server.
void sec_uplevel_equip_2(Machine& m, Step n, Step next) {
  touchControl(m, "ButtonJeneral", n, n + 1);
  touchControl(m, "ButtonBody", n + 2, n + 3);
  touchItem(m, "ListBoxEquip", 0, n + 4, n + 5);
  touchControl(m, "ButtonEquip", n + 6, n + 7);
  touchControl(m, "ButtonBack", n + 8, n + 9);
  m.gotoIf(next, n + 21);
}

/// The armour from the Lords' Way is put on and strengthened.
void equip_after_m_2(Machine& m, Step n, Step next) {
  guideSays(m, "刚领到的[fill=0Xff0000]铠甲[fill=0Xffffff]正好派上用场，请主公这就给武将穿上。", n, n + 1);
  m.closeDia(n + 2);
  fitAndStay(m, "ButtonBody", n + 3);
  guideSays(m, "大小正合身！再点一下铠甲，把它[fill=0Xff0000]强化[fill=0Xffffff]得更结实些吧。", n + 11, n + 12);
  m.closeDia(n + 13);
  strengthenAndLeave(m, "ButtonBody", n + 14);
  m.gotoIf(next, n + 24);
}

/// Boots are put on and strengthened.
void equip_after_fight(Machine& m, Step n, Step next) {
  guideSays(m, "主公，缴获的那双[fill=0Xff0000]战靴[fill=0Xffffff]还闲着呢，别让武将穿着草鞋上阵呀。", n, n + 1);
  m.closeDia(n + 2);
  fitAndStay(m, "ButtonFoot", n + 3);
  guideSays(m, "战靴也能[fill=0Xff0000]强化[fill=0Xffffff]。策略防御再高一些，就不怕敌军施法了。", n + 11, n + 12);
  m.closeDia(n + 13);
  strengthenAndLeave(m, "ButtonFoot", n + 14);
  m.gotoIf(next, n + 24);
}

/// A battle wins a horse, which is fitted and strengthened.
void fight_8(Machine& m, Step n, Step next) {
  guidedBattle(m, n);
  guideSays(m, "主公，我们缴获了一匹[fill=0Xff0000]战马[fill=0Xffffff]！武将有了坐骑，就能统领更多士兵。", n + 7, n + 8);
  m.closeDia(n + 9);
  fitAndStay(m, "ButtonDecorate", n + 10);
  guideSays(m, "果然威风！战马同样可以[fill=0Xff0000]强化[fill=0Xffffff]，等级越高，能带的兵就越多。", n + 18, n + 19);
  m.closeDia(n + 20);
  strengthenAndLeave(m, "ButtonDecorate", n + 21);
  guideSays(m, "如今真是兵强马壮！[fill=0Xff0000]兵力[fill=0Xffffff]充足，再硬的仗我们也打得起。", n + 31, n + 32);
  m.closeDia(n + 33);
  m.gotoIf(next, n + 34);
}

}  // namespace warscript::train
