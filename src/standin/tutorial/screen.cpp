/*
 * Carries out the host calls that change what the screen remembers. They are recorded in the trace
 * and then update the public fields, which the automatic player reads and answers. Lookups of a
 * control or place return an invented rectangle and remember it with its description, so that a
 * zone set on it afterwards can be named.
 */
#include "standin/tutorial/screen.hpp"

#include <utility>

#include "warscript/train/TrainScript.hpp"

namespace warscript::standin {
namespace {

/// A made-up place on an 800 by 480 screen, the same for the same target in every run.
Rect placeOf(std::string_view target) {
  // Unsigned arithmetic wraps on overflow, and the cast makes bytes above 127 count alike whether
  // `char` is signed or not.
  std::uint32_t hash = 0;
  for (const char c : target) hash = hash * 31 + static_cast<unsigned char>(c);
  // x is at most 700 and y at most 442, so a box of 96 by 32 ends by 796 and 474, inside the
  // screen. The row comes from the quotient, so that targets in one column can differ in row: a
  // hash of 1500 gives column 98 and row 2.
  const std::uint32_t column = hash % 701;
  const std::uint32_t row = hash / 701 % 443;
  return {static_cast<double>(column), static_cast<double>(row), 96, 32};
}

std::string buildingName(int building) {
  switch (building) {
    case train::BULIDING_CENTER_CASTLE: return "the main house";
    case train::BUILDING_CENTER_TENT: return "the central tent";
    case train::BUILDING_CAMP: return "the drill ground";
    case train::BUILDING_SMITHY: return "the smithy";
    case train::BUILDING_PUB: return "the pub";
    case train::BUILDING_MARKET: return "the market";
    case train::BUILDING_STRATEGY_HOUSE: return "the strategy house";
    case train::BUILDING_CROPLAND: return "the cropland";
    case train::BUILDING_ALTAR: return "the jade workshop";
    default: return "building " + std::to_string(building);
  }
}

}  // namespace

void Screen::openDialog(std::string_view label, std::string_view text, int labelSize, int textSize,
                        std::uint32_t labelColor, std::uint32_t textColor, int side) {
  trace_.call("openDialog", {label, text, labelSize, textSize, labelColor, textColor, side});
  line = {std::string(label), std::string(text)};
  // A new line has not been touched yet. Were the flag kept, the script would take the last line's
  // touch for this one's, and the player would not speak it.
  dialogTouched = false;
}

void Screen::closeDialog() {
  trace_.call("closeDialog");
  line.reset();
  dialogTouched = false;
}

void Screen::setLimitTouch(Rect rect, int arrowSide) {
  trace_.call("setLimitTouch", {rect.x, rect.y, rect.w, rect.h, arrowSide});
  // A zone that shares a step with its guard is set again in every tick, and has to keep its touch.
  if (zone && zone->rect == rect && zone->isOnScreen()) return;
  // A zone gets its name by having the very rectangle of the latest lookup. If the script shifts
  // the rectangle, or looks up something else in between, the zone is named by its coordinates and
  // matches no control.
  const bool wasLookedUp = lookedUp_ && lookedUp_->rect == rect;
  zone = wasLookedUp ? lookedUp_ : Zone{rect, "the spot (" + numberText(rect.x) + ", " + numberText(rect.y) + ")"};
  // Also tells the player that this is a new zone, whose touches count from nought.
  zoneTouched = false;
}

// With the zone gone, setting the same rectangle again makes a new, untouched zone.
void Screen::closeLimitTouch() {
  trace_.call("closeLimitTouch");
  zone.reset();
  zoneTouched = false;
}

void Screen::setLimitTouchOnly(Rect area) {
  trace_.call("setLimitTouchOnly", {area.x, area.y, area.w, area.h});
  dragArea = area;
}

void Screen::closeLimitTouchOnly() {
  trace_.call("closeLimitTouchOnly");
  dragArea.reset();
}

Rect Screen::getCurrentUIRect(std::string_view control) {
  // The bare control name is the target, because the player looks it up in its table. The other
  // lookups give descriptions for the transcript.
  return lookUp("getCurrentUIRect", {control}, std::string(control));
}

Rect Screen::getCurrentUISubRect(std::string_view list, int item) {
  return lookUp("getCurrentUISubRect", {list, item}, "item " + std::to_string(item).append(" of ").append(list));
}

Rect Screen::getCurrentMapRect(int building) { return lookUp("getCurrentMapRect", {building}, buildingName(building)); }

Rect Screen::getCurWarRect() { return lookUp("getCurWarRect", {}, "the enemy on the campaign map"); }

Rect Screen::getCurrentWorldRect() { return lookUp("getCurrentWorldRect", {}, "a site on the world map"); }

void Screen::closeBtnSkip() {
  trace_.call("closeBtnSkip");
  skipTouched = false;
}

// The flag stays up until the player clears it; `setActive` is only recorded.
void Screen::pause() {
  trace_.call("pause");
  paused = true;
}

void Screen::displayMenuButton(int button) {
  trace_.call("displayMenuButton", {button});
  // Appended even if the button is there already, so the player announces it again.
  unlockedButtons.push_back(button);
}

void Screen::setDrawMask(int on) {
  trace_.call("setDrawMask", {on});
  maskShown = on != 0;
}

void Screen::saveLine(std::int64_t mark) {
  trace_.call("saveLine", {mark});
  savedMark = mark;
}

void Screen::addLuaFile(std::string_view fileName) {
  trace_.call("addLuaFile", {fileName});
  loadList.emplace_back(fileName);
}

void Screen::addMonarchLevelTrainLevel(HostHandle p, int level, int tutorial) {
  addTrigger("addMonarchLevelTrainLevel", {p, level, tutorial});
}

void Screen::addMonsterScript(HostHandle p, int monster, int tutorial) {
  addTrigger("addMonsterScript", {p, monster, tutorial});
}

void Screen::addTaskFakeScript(HostHandle p, int task, int tutorial, int extra) {
  addTrigger("addTaskFakeScript", {p, task, tutorial, extra});
}

// Records the question with its answer and hands the answer back. The state itself is left as it
// is, so asking twice gives the same answer.
bool Screen::answer(std::string_view binding, bool truth) const {
  trace_.query(binding, {}, truth);
  return truth;
}

Rect Screen::lookUp(std::string_view binding, std::initializer_list<Value> arguments, std::string target) {
  const Rect rect = placeOf(target);
  trace_.query(binding, arguments, Value(Value::List{rect.x, rect.y, rect.w, rect.h}));
  // `target` is moved from only here, after `placeOf` has read it.
  lookedUp_ = {rect, std::move(target)};
  return rect;
}

void Screen::addTrigger(std::string_view binding, std::initializer_list<Value> arguments) {
  trace_.call(binding, arguments);
  ++triggerCount;
}

}  // namespace warscript::standin
