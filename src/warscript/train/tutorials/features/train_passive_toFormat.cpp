/*
 * Leads from the recruiting view to the formation, hints at the drag and has the result saved.
 */
#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// A new general is dragged into the formation.
void train_passive_toFormat(Machine& m) {
  m.activeGame(0);
  m.setTouchOff(0);
  guideSays(m, "新武将已经招到了！主公把他排进[fill=0Xff0000]阵型[fill=0Xffffff]，他才能随军出战。", 1, 2);
  m.closeDia(3);
  touchControl(m, "ButtonBack", 4, 5);
  guideSays(m, "请打开[fill=0Xff0000]武将[fill=0Xffffff]界面，到了阵型里，顺着箭头把他拖上去就行。", 6, 7);
  m.closeDia(8);
  openFunctionMenu(m, 8);
  openFormation(m, 11);
  // The hint takes steps 15 to 19, and the formation is saved by the touch after it.
  dragHint(m, {240, 250}, {78, 105, 425, 290}, 15);
  touchControl(m, "ButtonMoRen", 20, 21);
  guideSays(m, "阵中添了一员大将，我军的[fill=0Xff0000]战力[fill=0Xffffff]更上一层楼了！", 22, 23);
  m.closeDia(24);
  m.stop(25);
}

}  // namespace warscript::train
