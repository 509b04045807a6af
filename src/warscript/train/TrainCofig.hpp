#pragma once

// The tutorial's settings, and the scales that it shares with the game host.

#include <cstdint>

namespace warscript::train {

/// A step number. Tutorials count from 0, far below the completion mark.
using Step = std::int64_t;

/// The completion mark: stored when a run ends, and where `stop` parks the step counter.
inline constexpr Step TRAINTOTALLINE = 10000000;

// ---- The look of the dialog box and the skip button ----

inline constexpr int fontSizeDialog = 12;
inline constexpr int fontSizeName = 12;
inline constexpr std::uint32_t colorDialog = 0xFFFFFFFF;  // alpha, red, green, blue
inline constexpr std::uint32_t colorName = 0xFFEADC96;
inline constexpr int dialogOffY = 0;
inline constexpr int wordOffX = 20;
inline constexpr int wordOffY = 8;
inline constexpr int btnSkipX = 350;
inline constexpr int btnSkipY = 200;

// ---- Settings that the game host reads through a getter ----

inline constexpr int duplicate_num = 2;
inline constexpr int promt_wu_general_uid = 30012;
inline constexpr int promt_wei_general_uid = 30013;
inline constexpr int promt_shu_general_uid = 30014;
inline constexpr int advace_general_level = 5;
inline constexpr int monarch_build_level = 5;
inline constexpr int monarch_level_after_end_train = 4;

// ---- Scales ----

enum Scene : int { TRAIN_SCENE_MAIN_CITY = 0, TRAIN_SCENE_INSTANCE = 1 };

/// The layer that a zone lies on: the interface, or the city, campaign or world map.
enum TouchEventKind : int { NoneKind = 0, UiEvtKind = 1, MapEvtKind = 2, WarEvtKind = 3, WorldEvtKind = 4 };

enum ArrowSide : int { POS_TOP = 1, POS_BOTTOM = 2, POS_LEFT = 3, POS_RIGHT = 4 };

/// What the game host reports with `setNetType_C` when a server action has completed.
enum ResultType : int {
  TYPE_NONET = 0,  // no report
  TYPE_BUILDING_UP = 1,
  TYPE_ENTER_DUNGEON = 2,
  TYPE_ENTER_BATTLE = 3,
  TYPE_CHALLENGE_BATTLE = 4,
  TYPE_SAVE_FORMAT = 5,  // the formation
  TYPE_AREA_MAP = 6,
  TYPE_TASK_LIST = 7,
  TYPE_GET_MISSION_REWARE = 8,
  TYPE_RECUIT_GENE = 9,
  TYPE_TRAIN_GENE = 10,
  TYPE_ADVANCE_TRAIN_GENE = 11,
  TYPE_GET_PROFIT = 12,  // a levy
  TYPE_CLEAR_COOLING_TIME = 13,
  TYPE_BUY_GOODS = 14,
  TYPE_STRENGTH_EQUIP = 15,
  TYPE_ADD_EQUIP = 16,
  TYPE_MON_BUILDING_UP_LVLX = 17,     // the main house has risen to a set level
  TYPE_ADVANCE_TRAIN_GENE_LVLX = 18,  // a rapid advance
  TYPE_USE_THIS_FORMAT = 19,
  TYPE_TASK_FAKE = 20,          // the Lords' Way has opened
  TYPE_TASK_FAKE_REWARD = 21,   // its reward is claimed
  TYPE_TASK_WORLD_SETTLE = 22,  // the city has moved
  TYPE_ENTER_GENE_RECRUIT_LIST = 23,
  TYPE_NET_ERROR = 100,  // the action failed
};

enum MenuButton : int {
  NEW_FUNC_NONE = 0,
  NEW_FUNC_AREA = 1,
  NEW_FUNC_WORLD = 2,
  NEW_FUNC_RESOURCE = 3,
  NEW_FUNC_MAINCITY = 4,
  NEW_FUNC_LEAGUE = 5,
  NEW_FUNC_ACHIEVE = 6,
  NEW_FUNC_PROCESS = 7,
};

/// A feature that opens through the module-jump list.
enum ModuleEntry : int {
  ENone = 0,
  EAltarVist = 1,
  EContend = 2,
  EPtetrochemical = 3,
  EUnderground = 4,
  EDailyTask = 5,
  ELadder = 6,
  EluckyDraw = 7,
  Esign = 8,
  Evitality = 9,
  Eboss = 10,
  EJade = 11,
  EScratch = 12,
};

/// A feature's item in "ListBoxModules". The rule `getModuleEntryIndex` gives the same indexes.
enum ModuleEntryIndex : int {
  NEW_ENone = 0,
  NEW_EluckyDraw = 0,
  NEW_Esign = 1,
  NEW_EScratch = 2,
  NEW_Evitality = 3,
  NEW_ELadder = 4,
  NEW_EAltarVist = 5,
  NEW_EContend = 6,
  NEW_Eboss = 7,
  NEW_EPtetrochemical = 8,
  NEW_EHeaven = 9,
};

}  // namespace warscript::train
