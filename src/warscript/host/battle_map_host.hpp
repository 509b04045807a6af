#pragma once

#include <string_view>

#include "warscript/host/events.hpp"

namespace warscript {

/// What the battle maps and the cutscene ask of the game host. A binding may call back into the layer.
class BattleMapHost {
 public:
  virtual ~BattleMapHost() = default;

  /// Keeps a story event. Events that come due together play in the order in which they came here.
  virtual void SetEvent(Event event) = 0;
  /// Plays an action at once.
  virtual void DoEvent(const Action& action, ActionType type) = 0;
  /// Starts the battle of a battle data file, given by its path under the data root.
  virtual void GotoBattle(std::string_view path) = 0;
  /// Moves the army to a cell, once the round has ended.
  virtual void Move(int x, int y) = 0;
  /// Ends the cutscene.
  virtual void EndCG() = 0;
};

}  // namespace warscript
