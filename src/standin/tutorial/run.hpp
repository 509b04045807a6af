#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "standin/game.hpp"
#include "standin/transcript.hpp"

namespace warscript::standin {

/// The tick functions of all tutorials, the main tutorial's first.
std::vector<std::string> tutorialNames();

/// Readies a run in a started-up game: loads the module if start-up has not, and sets the counter to the first step.
void armTutorial(Game& game, std::string_view name);

/// One tick: the tick function, then `addLine`.
void tick(Game& game, std::string_view name);

/// Ticks an armed run to its end, with the automatic player. Fails, and names the step, if it makes no progress.
void playArmedTutorial(Game& game, std::string_view name, Transcript& transcript);

}  // namespace warscript::standin
