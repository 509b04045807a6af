/*
 * Numbers the city's buildings and the two dialog sides, and hands out settings from
 * `TrainCofig.hpp` through getters that take no arguments and hold no state.
 */
#pragma once

// The constants and getters of `train/TrainScript`. Its step primitives are members of `Machine`.

#include "warscript/train/TrainCofig.hpp"

namespace warscript::train {

enum DialogSide : int { _LEFT = 0, _RIGHT = 1 };  // NOLINT(bugprone-reserved-identifier): the game host's names

// Buildings are numbered without gaps from 1 to 15, and 0 means none.
enum Building : int {
  BUILDING_NONE = 0,
  BULIDING_CENTER_CASTLE = 1,  // the main house
  BUILDING_DEFENCE_HOUSE = 2,
  BUILDING_CENTER_TENT = 3,
  BUILDING_CAMP = 4,
  BUILDING_SMITHY = 5,
  BUILDING_PUB = 6,
  BUILDING_STORAGE = 7,
  BUILDING_MARKET = 8,
  BUILDING_STRATEGY_HOUSE = 9,
  BUILDING_CITIZEN_HOUSE_A = 10,
  BUILDING_CITIZEN_HOUSE_B = 11,
  BUILDING_CITIZEN_HOUSE_C = 12,
  BUILDING_CITIZEN_HOUSE_D = 13,
  BUILDING_CROPLAND = 14,
  BUILDING_ALTAR = 15,
  // Equals the last building, 15, so it is the highest valid number; a loop must include it. Move
  // it when a building is appended.
  BUILDING_ARCH_MAX_NUM = BUILDING_ALTAR,
};

// Changing the constant is enough to change what its getter returns.
constexpr int getDuplicateNum_C() { return duplicate_num; }
constexpr int get_promt_wu_general_uid_C() { return promt_wu_general_uid; }
constexpr int get_promt_wei_general_uid_C() { return promt_wei_general_uid; }
constexpr int get_promt_shu_general_uid_C() { return promt_shu_general_uid; }
constexpr int getAdvanceGeneralLevel_C() { return advace_general_level; }
constexpr int getMonarchBuildLevel_C() { return monarch_build_level; }
constexpr int getMonarchLevelAfterTrain_C() { return monarch_level_after_end_train; }

}  // namespace warscript::train
