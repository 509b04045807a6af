#pragma once

#include <string_view>

#include "warscript/host/module.hpp"
#include "warscript/host/story.hpp"

namespace warscript::cg {

/// The folder name of the script root, under the data root.
inline constexpr std::string_view scriptRoot = "script";

struct CutsceneState {
  State state;
  int battle_count = 0;  ///< Battles started so far.
  int battle_round = 0;  ///< Rounds finished in the current battle.
  int zhandouzhong = 0;  ///< The step of a scripted dialogue in battle. No battle has one, so it stays 0.
};

/// The opening cutscene: two map rounds and one scripted battle.
class Cutscene : public CutsceneState {
 public:
  explicit Cutscene(Story& story) : story_(story) {}

  /// Registers the story events.
  void script();

  /// The game host reports each round's beginning and end, then calls `proc`.
  void SetState(int curRound, int x, int y, RoundType roundType) { state.SetState(curRound, x, y, roundType); }
  /// Moves the army after round 1 and ends the cutscene after round 2. Answers whether it did either.
  bool proc();

  /// A battle starts on a cell. The first is the scripted one.
  void GetBattle(int x, int y);
  /// Called in every battle round. True: go on to the next. False after a line was shown: call again.
  /// In every battle after the first it answers false for ever and shows nothing, and the game host must go on.
  bool BattleRound();

  // The rounds of three battles. `BattleRound` reaches only the first.
  bool BattleRound1() { return true; }
  bool BattleRound2();
  bool BattleRound3() { return true; }

 private:
  Story& story_;
};

extern const Module<Cutscene> cutsceneModule;

}  // namespace warscript::cg
