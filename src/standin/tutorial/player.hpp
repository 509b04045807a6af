#pragma once

#include <cstddef>
#include <functional>

#include "standin/transcript.hpp"
#include "standin/tutorial/screen.hpp"

namespace warscript::standin {

/// A player who does as the screen says, with a server that never fails. It knows nothing of a tutorial's steps.
class AutoPlayer {
 public:
  /// `report` tells the layer that a server action has completed, by its result type.
  AutoPlayer(Screen& screen, std::function<void(int)> report, Transcript& transcript);

  /// Looks at the screen after a tick, and answers whatever is waiting there.
  void act();

 private:
  void answerZone(const Screen::Zone& zone);
  void sitOutPause();

  Screen& screen_;
  std::function<void(int)> report_;
  Transcript& transcript_;
  std::size_t buttonsSeen_;
  bool inBattle_ = false;
  std::size_t touches_ = 0;  ///< Of the current zone.
  int ticksWaited_ = 0;      ///< Since the last of them.
};

}  // namespace warscript::standin
