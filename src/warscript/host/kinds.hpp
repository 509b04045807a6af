#pragma once

// The kind constants of the battle-map event system. No two of its constants, roles and buffs included, share a value.

namespace warscript {

/// The beginning or the end of a map round; a fight on the army's cell lies between the two.
enum RoundType : int { ROUND_BEGIN = 1, ROUND_END };

enum ConditionType : int {
  CONDITION_POSITION = 11,
  CONDITION_DEFEAT_ELITE,
  CONDITION_ROUND,
  CONDITION_LOCK_OPEN,
  CONDITION_LOCK_CLOSE,
  CONDITION_SUCCESS,
};

enum ActionType : int {
  TEXT = 21,
  DIALOG,
  TRAIN_DIALOG,
  DIALOG_ANIMATION,
  LIGHT_GRID,
  OPEN_BLOCK,
  CLOSE_BLOCK,
  DELIVER,
  FOCUS,
  GET_BUFF,
  REMOVE_BUFF,
  MESSAGE,
};

}  // namespace warscript
