#pragma once

// A story event and what it is made of. All are plain values, for the game host to keep as long as it likes.

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "warscript/host/buffs.hpp"
#include "warscript/host/kinds.hpp"
#include "warscript/host/roles.hpp"

namespace warscript {

/// A square of a battle map. Smaller x is west, smaller y is north.
struct Cell {
  int x = 0;
  int y = 0;

  auto operator<=>(const Cell&) const = default;  // NOLINT(modernize-use-nullptr): clang-tidy 14 misreads it
};

// ---- Conditions ----

/// The army stands on the cell.
struct ConditionPosition {
  static constexpr ConditionType type = CONDITION_POSITION;
  Cell cell;

  ConditionPosition(int x, int y) : cell{x, y} {}
};

/// The map round of this number, counted from 1.
struct ConditionRound {
  static constexpr ConditionType type = CONDITION_ROUND;
  int round;

  explicit ConditionRound(int n) : round(n) {}
};

/// Every one of these elites has been defeated, in any order.
struct ConditionDefeatElite {
  static constexpr ConditionType type = CONDITION_DEFEAT_ELITE;
  std::vector<Cell> elites;

  ConditionDefeatElite& AddElite(int x, int y) {
    elites.push_back({x, y});
    return *this;
  }
};

/// The block on the cell is in the state that `kind` names.
template <ConditionType kind>
struct LockCondition {
  static constexpr ConditionType type = kind;
  Cell block;

  LockCondition& AddPos(int x, int y) {
    block = {x, y};
    return *this;
  }
};
using ConditionLockOpen = LockCondition<CONDITION_LOCK_OPEN>;
using ConditionLockClose = LockCondition<CONDITION_LOCK_CLOSE>;

/// `CONDITION_SUCCESS`, which holds once the map is won, has no object.
using Condition = std::variant<std::monostate, ConditionPosition, ConditionRound, ConditionDefeatElite,
                               ConditionLockOpen, ConditionLockClose>;

// ---- Actions. A text may carry fill tags; what its `flag` does is the game host's. ----

/// A narration.
struct EventText {
  static constexpr ActionType type = TEXT;
  std::string text;
  bool flag = false;
};

/// A short notice.
struct EventMessage {
  static constexpr ActionType type = MESSAGE;
  std::string text;
};

/// A line of a story character.
struct EventDialog {
  static constexpr ActionType type = DIALOG;
  Role role;
  std::string text;
  bool flag = false;
};

/// A line of the player's own side, whatever its label.
struct EventTrainDialog {
  static constexpr ActionType type = TRAIN_DIALOG;
  std::string label;
  std::string text;
  bool flag = false;
};

/// The same, pointing at the control named `anchor` unless that is empty.
struct EventDialogAnimation {
  static constexpr ActionType type = DIALOG_ANIMATION;
  std::string label;
  std::string text;
  bool flag = true;
  std::string anchor{};
};

/// Does to the cell what `kind` names.
template <ActionType kind>
struct CellAction {
  static constexpr ActionType type = kind;
  Cell cell;

  CellAction(int x, int y) : cell{x, y} {}
};
using EventLightGrid = CellAction<LIGHT_GRID>;
using EventOpenBlock = CellAction<OPEN_BLOCK>;
using EventCloseBlock = CellAction<CLOSE_BLOCK>;
using EventFocus = CellAction<FOCUS>;  ///< Moves the view there.

/// A teleport: the army moves to one of the destinations.
struct EventDeliver {
  static constexpr ActionType type = DELIVER;
  Cell cell;
  std::vector<Cell> extraCells;

  EventDeliver(int x, int y) : cell{x, y} {}

  EventDeliver& AddPos(int x, int y) {
    extraCells.push_back({x, y});
    return *this;
  }
};

struct EventGetBuff {
  static constexpr ActionType type = GET_BUFF;
  Buff buff;
  bool needRemove = false;

  /// Marks a buff that ends with the map.
  EventGetBuff& NeedRemove() {
    needRemove = true;
    return *this;
  }
};

struct EventRemoveBuff {
  static constexpr ActionType type = REMOVE_BUFF;
  Buff buff;
};

using Action =
    std::variant<EventText, EventMessage, EventDialog, EventTrainDialog, EventDialogAnimation, EventLightGrid,
                 EventOpenBlock, EventCloseBlock, EventFocus, EventDeliver, EventGetBuff, EventRemoveBuff>;

// ---- The story event ----

/// At `roundType` of a map round in which its conditions hold, the event's action plays.
struct Event {
  RoundType roundType;
  ConditionType conditionType;
  /// In a few events this disagrees with `evt`. Go by `evt`.
  ActionType actionType;
  Condition cdt{};
  Action evt{};
  /// A second condition that must hold too, which is always a position.
  std::optional<ConditionType> conditionType2{};
  std::optional<ConditionPosition> cdt2{};
};

/// The round state that the game host last reported.
struct State {
  int curRound = 0;  ///< 0 before the first report.
  RoundType roundType = ROUND_BEGIN;

  void SetState(int round, int /*x*/, int /*y*/, RoundType type) {
    curRound = round;
    roundType = type;
  }
};

}  // namespace warscript
