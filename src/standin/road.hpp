#pragma once

#include "standin/transcript.hpp"

namespace warscript::standin {

/// Plays a new player's road in one environment: start-up, the cutscene, the main tutorial and the tutorial map.
void playRoad(Transcript& transcript);

}  // namespace warscript::standin
