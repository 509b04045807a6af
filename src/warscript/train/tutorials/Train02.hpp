#pragma once

// The older second sequence. The load list leaves it out; once loaded, its segments replace those of `train/Train`.

#include "warscript/train/machine.hpp"

namespace warscript::train::Train02 {

void train_1(Machine& m);

void battle1_upper(Machine& m, Step n, Step next);
void battle2_lower(Machine& m, Step n);
void battle2_upper(Machine& m, Step n);

}  // namespace warscript::train::Train02
