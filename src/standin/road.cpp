/*
 * Runs the stages of the road one after another on a single Game, so the script state that one
 * stage leaves behind is what the next one finds. Between them, small report functions turn that
 * state into sentences: one counts what start-up left on the screen, the others ask the script. A
 * failure in any stage leaves playRoad() at once.
 */
#include "standin/road.hpp"

#include <string>

#include "standin/battle_map/cutscene.hpp"
#include "standin/battle_map/tour.hpp"
#include "standin/console/notation.hpp"
#include "standin/failure.hpp"
#include "standin/game.hpp"
#include "standin/tutorial/run.hpp"

namespace warscript::standin {
namespace {

std::string startUpReport(const Game& game) {
  return "The game host loads " + std::to_string(ruleModules.size()) + " rule modules, the step machine and " +
         std::to_string(game.screen.loadList.size()) + " tutorial modules, and learns " +
         std::to_string(game.screen.triggerCount) + " tutorial triggers.";
}

std::string maskReport(Layer& layer) {
  const auto look = [&](int flag) { return notation(must(layer.call("get_train_mask_value", {flag}))); };
  return "The tutorial mask: colour (" + commaList({look(0), look(1), look(2)}) + "), alpha " + look(3) +
         ", triangle length " + look(4) + ", corner length " + look(5) + '.';
}

std::string gradeReport(Layer& layer, TourProgress progress) {
  // The stand-in has no troops, and the grade does not depend on them.
  const Value grade = must(layer.call("instance2_quality", {progress.cellsNamed, progress.cellsVisited, 0, 0}));
  // Stays "?" if the grade equals none of the constants.
  std::string letter = "?";
  // Compares with the script's own QUALITY_ constants, so their values are not repeated here.
  // Should two be equal, the later letter in this list would win.
  for (const std::string name : {"D", "C", "B", "A", "S"}) {
    if (must(layer.get("QUALITY_" + name)) == grade) letter = name;
  }
  return "You explored " + std::to_string(progress.cellsVisited) + " of " + std::to_string(progress.cellsNamed) +
         " cells. The run’s grade is " + letter + " (" + notation(grade) + ").";
}

}  // namespace

void playRoad(Transcript& transcript) {
  Game game;
  // Has to precede the report, which reads the load list and the trigger count from the screen.
  game.startUp();
  transcript.title("A new player’s road");
  transcript.narration(startUpReport(game));

  transcript.title("The opening cutscene");
  playCutscene(game, transcript);

  transcript.title("The main tutorial");
  transcript.direction(maskReport(game.layer));
  armTutorial(game, "train_0");
  playArmedTutorial(game, "train_0", transcript);

  transcript.title("The tutorial map");
  // The progress is kept because the grade at the end is worked out from its two counts.
  const TourProgress progress = tourMap(game, findMap("train"), transcript);

  transcript.title("The end of the road");
  transcript.narration(gradeReport(game.layer, progress));
  transcript.narration("For the other tutorials and maps, the rules and the console, see `warscript --help`.");
}

}  // namespace warscript::standin
