#pragma once

// The segments of the module `train/Train`: ready-made stretches of guidance from which a tick function can be
// composed. A segment lays out its steps from `n`, and its last step makes the next tick run step `next`.

#include "warscript/train/machine.hpp"

/// The segments, by file.
#define WARSCRIPT_SEGMENTS(SEGMENT) \
  /* Train.cpp */                   \
  SEGMENT(fight_1)                  \
  SEGMENT(fight_2)

namespace warscript::train {

#define WARSCRIPT_DECLARE(name) void name(Machine& m, Step n, Step next);
WARSCRIPT_SEGMENTS(WARSCRIPT_DECLARE)
#undef WARSCRIPT_DECLARE

}  // namespace warscript::train
