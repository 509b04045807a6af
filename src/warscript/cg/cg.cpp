/*
 * Steers the opening cutscene from what the game host reports: a finished map round leads to the
 * next move or the end, and a battle round to that battle's own function. The counters live in
 * `CutsceneState`, apart from the story reference, and scripts reach them read-only through the
 * export table.
 */
#include "warscript/cg/cg.hpp"

#include <string>

#include "warscript/host/exports.hpp"

namespace warscript::cg {

bool Cutscene::proc() {
  if (state.roundType != ROUND_END) return false;
  switch (state.curRound) {
    case 1: story_.host.Move(10, 9); return true;
    case 2: story_.host.EndCG(); return true;
    default: return false;
  }
}

void Cutscene::GetBattle(int /*x*/, int /*y*/) {
  // Counted first, so that a game host may run the battle's rounds from within `GotoBattle`.
  battle_round = 0;
  if (++battle_count == 1) story_.host.GotoBattle(std::string(scriptRoot) + "/cg/battle1.dat");
}

bool Cutscene::BattleRound() {
  // The count goes up only after a round that answers true, so a repeated call sees the same
  // number.
  const bool done = battle_count == 1 && BattleRound1();
  if (done) ++battle_round;
  return done;
}

namespace {

constexpr Export<Cutscene> names[] = {
    MEMBER(Cutscene, script),          MEMBER(Cutscene, SetState),        MEMBER(Cutscene, proc),
    MEMBER(Cutscene, GetBattle),       MEMBER(Cutscene, BattleRound),     MEMBER(Cutscene, BattleRound1),
    MEMBER(Cutscene, BattleRound2),    MEMBER(Cutscene, BattleRound3),    READ_ONLY(Cutscene, battle_count),
    READ_ONLY(Cutscene, battle_round), READ_ONLY(Cutscene, zhandouzhong),
};

// Assigns the base part alone. The reference to the story cannot be reseated, and stays as it is.
void renew(Cutscene& cutscene) { static_cast<CutsceneState&>(cutscene) = {}; }

}  // namespace

constinit const Module<Cutscene> cutsceneModule{"cg/cg", names, renew};

}  // namespace warscript::cg
