#pragma once

// The tick functions. The game host calls one of them, then `addLine`, in every tick of a run.

#include "warscript/train/machine.hpp"

/// The passive tutorials, by folder. Each is the module `train/NAME`, whose one name is its tick function, NAME.
#define WARSCRIPT_PASSIVE_TUTORIALS(TUTORIAL) \
  /* numbered */                              \
  TUTORIAL(train_passive_5)                   \
  TUTORIAL(train_passive_35)

namespace warscript::train {

/// The main tutorial, of the module `train/Train`. Its first step is 1.
void train_0(Machine& m);

#define WARSCRIPT_DECLARE(name) void name(Machine& m);
WARSCRIPT_PASSIVE_TUTORIALS(WARSCRIPT_DECLARE)
#undef WARSCRIPT_DECLARE

}  // namespace warscript::train
