/*
 * Leads from the upgrade view to the smithy and its refining page, where three lines explain what
 * goes in and what comes out.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Monarch level 40, despite the name: refining opens at the smithy.
void train_passive_45(Machine& m) {
  m.init_passive(0);
  leaveUpgradeView(m);
  guideSays(m, "主公已到40级，[fill=0Xff0000]炼化[fill=0Xffffff]开启了。仓库里那些闲置的装备，总算有了用处。", 4, 5);
  guideSays(m, "炼化要借铁匠的炉火，请主公先点击[fill=0Xff0000]铁匠铺[fill=0Xffffff]。", 6, 7);
  m.closeDia(8);
  // The smithy is obtained through the machine, where other tutorials pass a plain name such as
  // pub or camp.
  touchBuilding(m, smithy(m), 9, 10);
  touchControl(m, "ButtonPill", 11, 12);
  guideSays(m, "把装备投进炉中，就能炼出[fill=0Xff0000]资质丹[fill=0Xffffff]。武将服下，资质便会提升。", 13, 14);
  guideSays(m, "炉子可不会无中生有：投入的[fill=0Xff0000]装备越好[fill=0Xffffff]，炼出的资质丹也越好。", 15, 16);
  guideSays(m, "资质丹分武力、智力、防御几种。每位武将的[fill=0Xff0000]服用次数[fill=0Xffffff]有限，主公要挑合适的给他。", 17, 18);
  m.closeDia(19);
  m.closeLimitTou(20);
  m.stop(21);
}

}  // namespace warscript::train
