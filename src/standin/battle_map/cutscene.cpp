/*
 * Drives the opening cutscene round by round and writes it to the transcript. Each round goes to
 * the script and to the battlefield twice, at its beginning and its end, with a battle in between
 * if the army stands on the enemy's cell. The script answers through the battlefield's orders,
 * which are read here.
 */
#include "standin/battle_map/cutscene.hpp"

#include <utility>

#include "standin/failure.hpp"

namespace warscript::standin {
namespace {

// The cutscene's map data.
constexpr Cell startCell{10, 10};
constexpr Cell enemyCell{10, 9};
// Round 10 may still play; reaching round 11 without an end order throws.
constexpr int roundLimit = 10;
constexpr int battleRounds = 3;

}  // namespace

void fightBattle(Game& game, Cell cell, Screenplay& screenplay) {
  must(game.layer.call("GetBattle", {cell.x, cell.y}));
  // Taken and cleared, so a later battle cannot pick up this one's file.
  const auto file = std::exchange(game.battlefield.orders.battleFile, std::nullopt);
  screenplay.direction(file ? "The scripted battle begins: " + *file + '.' : "A battle begins.");
  for (int round = 0; round < battleRounds;) {
    const int shown = screenplay.textsShown();
    const bool done = must(game.layer.call("BattleRound")) == true;
    // False asks for another call only if a line came with it. Without one it would be false for ever.
    if (done || screenplay.textsShown() == shown) ++round;
  }
  screenplay.direction("The battle is won.");
}

void playCutscene(Game& game, Transcript& transcript) {
  game.enter(cutscenePath);
  Battlefield::Orders& orders = game.battlefield.orders;
  Screenplay screenplay(game.battlefield, transcript);
  Cell army = startCell;
  // The end order is checked only between rounds, so a round in which it comes is still finished.
  for (int round = 1; !orders.end; ++round) {
    if (round > roundLimit) throw Failure("the cutscene does not end");
    const auto play = [&](RoundType type) {
      // The script must know the round and cell before `proc` runs.
      must(game.layer.call("SetState", {round, army.x, army.y, type}));
      game.battlefield.play(round, army, type);
      must(game.layer.call("proc"));
    };
    screenplay.beginRound(round, army);
    play(ROUND_BEGIN);
    if (army == enemyCell) fightBattle(game, army, screenplay);
    play(ROUND_END);
    // Carried out after both halves, so the new cell counts from the next round.
    if (const auto move = std::exchange(orders.move, std::nullopt)) {
      army = *move;
      screenplay.direction("The army moves to " + cellText(army) + '.');
    }
  }
  screenplay.direction("The cutscene ends.");
}

}  // namespace warscript::standin
