#pragma once

#include "standin/battle_map/screenplay.hpp"
#include "standin/game.hpp"
#include "standin/transcript.hpp"

namespace warscript::standin {

/// Plays the opening cutscene from its first round until it ends itself.
void playCutscene(Game& game, Transcript& transcript);

/// A battle of the loaded cutscene: a few empty rounds, each put to `BattleRound`.
void fightBattle(Game& game, Cell cell, Screenplay& screenplay);

}  // namespace warscript::standin
