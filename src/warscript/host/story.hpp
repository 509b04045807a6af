#pragma once

// What a battle map is written in: a flat list of story events under their triggers, in registration order.

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "warscript/host/battle_map_host.hpp"

namespace warscript {

/// One line of a map: an action and the type under which it is registered, which is its own unless another is stated.
struct Cue {
  Action action;
  ActionType type;

  template <class Object>
  requires std::is_constructible_v<Action, Object> Cue(Object object, ActionType stated = Object::type)
      : action(std::move(object)), type(stated) {}
};

class Story {
 public:
  explicit Story(BattleMapHost& battleMap) : host(battleMap) {}

  /// Registers one story event per cue, all on the same trigger.
  template <std::size_t N>
  void on(RoundType roundType, const Condition& condition, Cue (&&cues)[N]) {
    registerAll(roundType, condition, std::nullopt, cues);
  }

  /// The same, for a trigger on which the army must also stand on a cell.
  template <std::size_t N>
  void on(RoundType roundType, const Condition& condition, ConditionPosition second, Cue (&&cues)[N]) {
    registerAll(roundType, condition, second, cues);
  }

  BattleMapHost& host;
  /// The game host sets this before it calls `script`.
  std::string MONARCH_NAME;
  /// The round state of a map that keeps one, which only map 11 does.
  State state;

 private:
  void registerAll(RoundType roundType, const Condition& condition, std::optional<ConditionPosition> second,
                   std::span<Cue> cues);
};

/// The trigger of what plays once the map is won.
inline constexpr std::monostate success;

/// The trigger of what plays once all of these elites have fallen.
ConditionDefeatElite elites(std::initializer_list<Cell> cells);

inline constexpr const char* beginnerGuide = "Beginner guide";

/// A line of the player's side, as nearly all of them are: under the usual label, and with the flag.
EventTrainDialog player(std::string_view text);

}  // namespace warscript
