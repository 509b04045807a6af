/*
 * Does the work behind the step primitives. The inline methods in the header compare the counter
 * with their step number, and the private methods here then act without checking again, so they
 * must be reached through such a check. Effects on screen go to the host, while progress stays in
 * the machine's own fields. A step is held by setting `line` one back, which the host's `addLine`
 * after the tick makes good.
 */
#include "warscript/train/machine.hpp"

#include <string>

namespace warscript::train {

void Machine::start() {
  isFi = false;
  cTime = 0;
}

void Machine::setLine_C(Step i) {
  line = activeLine = i;
  runtime_.log("--- line : " + std::to_string(line) + ", activeLine : " + std::to_string(activeLine) + "---");
}

void Machine::reduceLine() {
  runtime_.log("reduce");
  --line;
}

void Machine::logLine(std::string_view s) { runtime_.log(std::string(s) + std::to_string(line)); }

void Machine::printLine(std::string_view s) {
  if (isTest) logLine(s);
}

bool Machine::isTouchLimit() {
  if (!host_.isTouchLimitZone()) return false;
  touchOff();
  return true;
}

// `m` is tested first, so the button is gone from `m` on; below `n` nothing happens. In between,
// each call stores `m` as the target that `skipToLine` will use.
void Machine::openSkip(Step n, Step m) {
  if (line >= m) {
    host_.closeBtnSkip();
  } else if (line >= n) {
    desLine = m;
    host_.openBtnSkip();
  }
}

void Machine::activate() {
  runtime_.log("active");
  host_.setActive();
}

void Machine::openPassiveRun() {
  initNetType(line);
  activate();
  touchOff();
}

// With `ticks` 2 at step 5, two calls raise `cTime` to 2 and set `line` to 4, which `addLine`
// turns back into 5. The third finds them equal, clears `cTime` for the next `wait` and lets the
// counter go on to 6.
void Machine::countTick(Step ticks) {
  if (cTime == ticks) {
    cTime = 0;
  } else {
    ++cTime;
    --line;
  }
}

void Machine::liftLimitAndPause() {
  host_.closeLimitTouch();
  host_.pause();
}

void Machine::finish() {
  isFi = true;
  host_.closeLimitTouch();
  host_.saveLine(TRAINTOTALLINE);
  host_.closeDialog();
  line = TRAINTOTALLINE;
  runtime_.log("stop to teach.");
}

void Machine::showLine(std::string_view label, std::string_view text, int side) {
  touchOff();
  host_.openDialog(label, text, fontSizeName, fontSizeDialog, colorName, colorDialog, side);
}

void Machine::touchOff() { host_.setLimitTouch(touchOffZone, POS_TOP); }

void Machine::limitToControl(int kind, std::string_view control, int side) {
  host_.setTouchEvtKind(kind);
  host_.setLimitTouch(host_.getCurrentUIRect(control), side);
}

void Machine::limitToItem(std::string_view list, int item, int side) {
  host_.setTouchEvtKind(UiEvtKind);
  host_.setLimitTouch(host_.getCurrentUISubRect(list, item), side);
}

void Machine::limitToBuilding(int building, int side) {
  host_.setTouchEvtKind(MapEvtKind);
  host_.setLimitTouch(host_.getCurrentMapRect(building), side);
}

Rect Machine::lookUpWarTarget() {
  const Rect target = host_.getCurWarRect();
  warRectX = target.x;
  warRectY = target.y;
  warRectW = target.w;
  warRectH = target.h;
  return target;
}

void Machine::limitToWarTarget() {
  host_.setTouchEvtKind(WarEvtKind);
  host_.setLimitTouch(lookUpWarTarget(), POS_TOP);
}

void Machine::limitToWorldTarget() {
  host_.setTouchEvtKind(WorldEvtKind);
  host_.setLimitTouch(host_.getCurrentWorldRect(), POS_TOP);
}

void Machine::scrollCity(double x, double y) {
  host_.resetMapXY();
  host_.moveMap(0 - x, 0 - y);  // -x would turn 0 into minus zero
}

// A report of another type is left in place, because `ifIsNetLimitConfirm` calls `consumeFailure`
// next and that must still find `TYPE_NET_ERROR`.
bool Machine::consumeReport(int type) {
  if (netType != type) return false;
  netType = TYPE_NONET;
  touchOff();
  return true;
}

bool Machine::consumeFailure() {
  if (netType != TYPE_NET_ERROR) return false;
  netType = TYPE_NONET;
  return true;
}

void Machine::playUnlock(int button) {
  host_.setDrawAniArrow(0);
  host_.PalyOpenNewFuncAni(button);
}

}  // namespace warscript::train
