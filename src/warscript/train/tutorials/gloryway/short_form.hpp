#pragma once

// How the short tutorials of the Lords' Way tasks begin and end. Between the two blocks stand only the guide's hints.

#include "warscript/train/blocks.hpp"

namespace warscript::train {

/// Steps 0 to 2: opens the run and has the player dismiss the reward on show.
inline void beginTaskHint(Machine& m) {
  m.init_passive(0);
  m.CloseMenuSprite(0);
  touchControl(m, "ButtonClick", 1, 2);
}

/// Steps k to k + 2.
inline void endTaskHint(Machine& m, Step k) {
  m.OpenMenuSprite(k);
  m.closeLimitTou(k + 1);
  m.stop(k + 2);
}

}  // namespace warscript::train
