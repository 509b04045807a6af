#pragma once

// The recurring blocks that tutorials are written in. A block is only a run of step primitives, and its steps come
// last: `k, g` is the step of a call and the step of its guard, and a lone `k` is the first of consecutive steps.

#include <optional>
#include <string_view>

#include "warscript/train/machine.hpp"

namespace warscript::train {

/// The step of a call and the step of its guard, where a block has several such pairs.
struct Beat {
  Step call;
  Step guard;
};

struct Point {
  double x;
  double y;
};

// ---- One line, one touch ----

inline constexpr std::string_view guideLabel = "新手引导员:";

/// The guide says a line and waits for a touch on it. The box stays open until `closeDia` or `stop`.
inline void guideSays(Machine& m, std::string_view text, Step k, Step g) {
  m.openDia(guideLabel, text, k);
  m.ifIsTouchDia(g);
}

inline void touchControl(Machine& m, std::string_view control, ArrowSide side, Step k, Step g) {
  m.setLimitTouForUI(control, side, k);
  m.ifIsTouchLimit(g);
}

inline void touchControl(Machine& m, std::string_view control, Step k, Step g) {
  touchControl(m, control, POS_TOP, k, g);
}

/// A touch that starts a server action. The zone stays until the action has succeeded, so the player can try again.
inline void touchAndAwait(Machine& m, std::string_view control, ArrowSide side, ResultType result, Step k, Step g) {
  m.setLimitTouForUI(control, side, k);
  m.ifIsNetLimit(g, result);
}

inline void touchAndAwait(Machine& m, std::string_view control, ResultType result, Step k, Step g) {
  touchAndAwait(m, control, POS_TOP, result, k, g);
}

/// Items count from 0.
inline void touchItem(Machine& m, std::string_view list, int item, Step k, Step g) {
  m.setLimitTouForUISub(list, item, POS_TOP, k);
  m.ifIsTouchLimit(g);
}

inline void touchWorldTarget(Machine& m, Step k, Step g) {
  m.setLimitTouForWorld(k);
  m.ifIsTouchLimit(g);
}

// ---- The city ----

/// A building, and the point to which the city map scrolls to show it.
struct Site {
  Building building;
  Point point;
};

inline constexpr Site mainHouse{BULIDING_CENTER_CASTLE, {1435, 280}};
inline constexpr Site centralTent{BUILDING_CENTER_TENT, {1700, 500}};
inline constexpr Site camp{BUILDING_CAMP, {1100, 760}};
inline constexpr Site pub{BUILDING_PUB, {640, 580}};
inline constexpr Site market{BUILDING_MARKET, {1014, 350}};
inline constexpr Site strategyHouse{BUILDING_STRATEGY_HOUSE, {1490, 550}};
inline constexpr Site cropland{BUILDING_CROPLAND, {-180, 590}};
inline constexpr Site altar{BUILDING_ALTAR, {1270, 540}};
inline Site smithy(const Machine& m) { return {BUILDING_SMITHY, {830, 380 - m.off_y}}; }

inline void touchBuilding(Machine& m, const Site& site, Step scroll, Step k, Step g) {
  m.moveMapCity(site.point.x, site.point.y, scroll);
  m.setLimitTouForMap(site.building, POS_TOP, k);
  m.ifIsTouchLimit(g);
}

/// Scrolls and points in one step.
inline void touchBuilding(Machine& m, const Site& site, Step k, Step g) { touchBuilding(m, site, k, k, g); }

/// Steps 1 to 3: leads out of the main-house upgrade view, for as long as it is reported open.
inline void leaveUpgradeView(Machine& m) {
  if (m.isCzfUpdateIn()) m.back_off(1, 4);
}

// ---- The main menu ----

/// Has the player open the function menu. If it is open at step `ask`, step `resume` acts at once instead.
inline void openFunctionMenu(Machine& m, Step ask, Beat touch, Step resume) {
  m.skipIfFuncBtnOpen(ask, resume);
  touchControl(m, "ButtonFunction", touch.call, touch.guard);
}

/// Steps k to k + 2; the menu is open at k + 3.
inline void openFunctionMenu(Machine& m, Step k) { openFunctionMenu(m, k, {k + 1, k + 2}, k + 3); }

/// Steps k and k + 1: reveals a button that `HideMainMenuButton` hid before the guide announced it.
inline void unlockButton(Machine& m, MenuButton button, Step k) {
  m.PalyOpenNewFuncAnimation(k, button);
  m.DisplayMainMenuButton(k + 1, button);
}

/// Steps k to k + 4: opens a feature through the module-jump list.
inline void openModuleEntry(Machine& m, ModuleEntry entry, ModuleEntryIndex item, Step k) {
  m.setModuleEntry(k, entry);
  touchControl(m, "ButtonModJump", POS_BOTTOM, k + 1, k + 2);
  touchItem(m, "ListBoxModules", item, k + 3, k + 4);
}

// ---- The campaign ----

/// Item 0 is the first campaign instance, item 1 the second.
inline void chooseInstance(Machine& m, int item, Beat openList, Beat choose) {
  touchControl(m, "ButtonDungeon", openList.call, openList.guard);
  touchItem(m, "ListBoxInstance", item, choose.call, choose.guard);
}

/// Steps k to k + 3.
inline void chooseInstance(Machine& m, int item, Step k) { chooseInstance(m, item, {k, k + 1}, {k + 2, k + 3}); }

inline void touchWarTarget(Machine& m, Step k, Step g) {
  m.setLimitTouForWar(k);
  m.ifIsTouchLimit(g);
}

inline void challenge(Machine& m, Step k, Step g) { touchAndAwait(m, "ButtonChallenge", TYPE_CHALLENGE_BATTLE, k, g); }

struct BattleSteps {
  Beat target;
  Beat challenge;
  Step pause;
  Beat confirm;
};

/// When the mask goes off and comes on again, around each of a battle's two buttons.
struct MaskSteps {
  Step offForChallenge;
  Step onAfterChallenge;
  Step offForConfirm;
  Step onAfterConfirm;
};

/// Steps k to k + 6.
constexpr BattleSteps battleFrom(Step k) { return {{k, k + 1}, {k + 2, k + 3}, k + 4, {k + 5, k + 6}}; }

/// Points at the target, has it challenged, pauses while the battle runs and has the result confirmed.
inline void guidedBattle(Machine& m, const BattleSteps& at, const std::optional<MaskSteps>& mask = std::nullopt) {
  touchWarTarget(m, at.target.call, at.target.guard);
  if (mask) m.hideMask(mask->offForChallenge);
  challenge(m, at.challenge.call, at.challenge.guard);
  if (mask) m.showMask(mask->onAfterChallenge);
  m.pauseLua(at.pause);
  if (mask) m.hideMask(mask->offForConfirm);
  touchControl(m, "ButtonConfirm", at.confirm.call, at.confirm.guard);
  if (mask) m.showMask(mask->onAfterConfirm);
}

/// Steps k to k + 6.
inline void guidedBattle(Machine& m, Step k) { guidedBattle(m, battleFrom(k)); }

/// Steps k to k + 6, with the mask as the main tutorial switches it: off during the battle itself too.
inline void guidedBattleWithMask(Machine& m, Step k) {
  guidedBattle(m, battleFrom(k), MaskSteps{k + 1, k + 3, k + 4, k + 6});
}

// ---- The Lords' Way ----

inline void openLordsWay(Machine& m, Step k, Step g) {
  touchAndAwait(m, "ButtonLordsWay", POS_LEFT, TYPE_TASK_FAKE, k, g);
}

/// Steps k to k + 3: the button itself hands out the reward.
inline void claimReward(Machine& m, Step k) {
  touchAndAwait(m, "ButtonLordsWay", TYPE_TASK_FAKE_REWARD, k, k + 1);
  touchControl(m, "ButtonClick", k + 2, k + 3);
}

/// Steps k to k + 4: the button opens the list, and the reward is claimed there.
inline void claimRewardFromList(Machine& m, Step k) {
  openLordsWay(m, k, k + 1);
  m.wait(3, k + 2);
  touchAndAwait(m, "ButtonRecive", POS_LEFT, TYPE_TASK_FAKE_REWARD, k + 3, k + 4);
}

// ---- Generals ----

/// Recruits the general on show and waits for his entrance to play out.
inline void recruitShownGeneral(Machine& m, Beat recruit, Step entrance, Beat dismiss) {
  touchAndAwait(m, "ButtonRecruit", TYPE_RECUIT_GENE, recruit.call, recruit.guard);
  m.wait(40, entrance);
  touchControl(m, "ButtonClick", dismiss.call, dismiss.guard);
}

/// Steps k to k + 8, from the pub's view.
inline void recruitGeneral(Machine& m, Step k) {
  touchAndAwait(m, "ButtonInstance", TYPE_ENTER_GENE_RECRUIT_LIST, k, k + 1);
  touchItem(m, "ListBoxUp", 1, k + 2, k + 3);
  recruitShownGeneral(m, {k + 4, k + 5}, k + 6, {k + 7, k + 8});
}

/// Steps k to k + 3.
inline void openFormation(Machine& m, Step k) {
  touchControl(m, "ButtonJeneral", k, k + 1);
  touchControl(m, "ButtonFormat", k + 2, k + 3);
}

struct PlacementSteps {
  Beat pick;
  std::optional<Step> wait;  ///< Three ticks between the two touches.
  Beat pickAgain;
  Beat place;
};

/// Places a general of the list in the formation. The touch on "ButtonMoRen" that saves it is the tutorial's own.
inline void placeInFormation(Machine& m, int item, const PlacementSteps& at) {
  touchItem(m, "ListBoxLeft", item, at.pick.call, at.pick.guard);
  if (at.wait) m.wait(3, *at.wait);
  touchItem(m, "ListBoxLeft", item, at.pickAgain.call, at.pickAgain.guard);
  touchAndAwait(m, "ButtonToFormat", TYPE_SAVE_FORMAT, at.place.call, at.place.guard);
}

/// Steps k to k + 5.
inline void placeInFormation(Machine& m, int item, Step k) {
  placeInFormation(m, item, {{k, k + 1}, std::nullopt, {k + 2, k + 3}, {k + 4, k + 5}});
}

/// Steps k to k + 4: shows where to drag, and pauses until the drag is done.
inline void dragHint(Machine& m, Point arrow, Rect area, Step k) {
  m.openAniArrowForDrag(arrow.x, arrow.y, k);
  m.onlyOpenLimitTouch(area.x, area.y, area.w, area.h, k + 1);
  m.pauseLuaOnly(k + 2);
  m.onlyCloseLimitTouch(k + 3);
  m.closeAniArrowForDrag(k + 4);
}

/// From the training view.
inline void startTraining(Machine& m, Beat confirm, Beat yes) {
  touchControl(m, "ButtonConfirm", confirm.call, confirm.guard);
  touchAndAwait(m, "ButtonYes", TYPE_TRAIN_GENE, yes.call, yes.guard);
}

inline void rapidAdvance(Machine& m, Step k, Step g) {
  touchAndAwait(m, "ButtonAdvance", TYPE_ADVANCE_TRAIN_GENE_LVLX, k, g);
}

struct FittingSteps {
  Beat generals;
  Beat slot;
  Beat item;
  Beat equip;
  std::optional<Beat> back;  ///< None where the lesson goes on in the generals' view.
};

/// Steps k to k + 9.
constexpr FittingSteps fittingFrom(Step k) {
  return {{k, k + 1}, {k + 2, k + 3}, {k + 4, k + 5}, {k + 6, k + 7}, Beat{k + 8, k + 9}};
}

/// Puts an item of the equipment list into the slot behind a button such as "ButtonWeapon".
inline void fitEquipment(Machine& m, std::string_view slot, int item, const FittingSteps& at) {
  touchControl(m, "ButtonJeneral", at.generals.call, at.generals.guard);
  touchControl(m, slot, at.slot.call, at.slot.guard);
  touchItem(m, "ListBoxEquip", item, at.item.call, at.item.guard);
  touchAndAwait(m, "ButtonEquip", TYPE_ADD_EQUIP, at.equip.call, at.equip.guard);
  if (at.back) touchControl(m, "ButtonBack", at.back->call, at.back->guard);
}

}  // namespace warscript::train
