/*
 * Brings the player into the pub and onto its recruit page, where the guide explains the
 * professions.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Main city level 11: the pub opens.
void train_passive_11(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  leaveUpgradeView(m);
  guideSays(m, "主公闻到酒香了吗？主城升到11级，[fill=0Xff0000]酒馆[fill=0Xffffff]开张了！", 4, 5);
  guideSays(m, "酒馆是[fill=0Xff0000]招募武将[fill=0Xffffff]的地方。它的等级越高，慕名而来的武将就越出色。", 6, 7);
  m.closeDia(10);
  // The building comes before ButtonRecruit, because the recruit page is reached from inside the
  // pub.
  touchBuilding(m, pub, 11, 12);
  touchControl(m, "ButtonRecruit", 13, 14);
  guideSays(m, "猛将主攻，铁卫主守，弓手远射，谋士用计，医师疗伤。[fill=0Xff0000]五种职业[fill=0Xffffff]搭配着用，才没有短处。", 15, 16);
  guideSays(m, "酒馆每隔一阵就会来[fill=0Xff0000]新的武将[fill=0Xffffff]，主公常来坐坐，莫要错过了英才。", 17, 18);
  m.closeDia(19);
  m.stop(20);
}

}  // namespace warscript::train
