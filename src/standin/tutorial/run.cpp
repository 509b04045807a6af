/*
 * Finds the tutorials among the layer's module paths, arms one and runs it to its end.
 * `armTutorial` has to come before `playArmedTutorial`, which then alternates a tick of the script
 * with a turn of the automatic player until `isFinish` answers true.
 */
#include "standin/tutorial/run.hpp"

#include <algorithm>

#include "standin/console/notation.hpp"
#include "standin/failure.hpp"
#include "standin/tutorial/player.hpp"

namespace warscript::standin {
namespace {

/// The longest tutorial takes some 300 ticks.
constexpr int tickLimit = 10000;

// Both are views: `name` is cut from `path` or is a literal, and nothing is copied.
struct Tutorial {
  std::string_view name;
  std::string_view path;
};

/// Two modules are not named after their tick function.
std::vector<Tutorial> tutorials() {
  std::vector<Tutorial> all;
  for (const std::string_view path : Layer::modulePaths()) {
    if (!path.starts_with(tutorialFolder) || std::count(machineModules.begin(), machineModules.end(), path) > 0)
      continue;
    // What follows the folder is the name of the tick function, except for the two modules below:
    // "Train" is run by calling `train_0`.
    std::string_view name = path.substr(tutorialFolder.size());
    if (name == "Train") name = "train_0";
    if (name == "Train02") name = "train_1";
    all.push_back({name, path});
  }
  return all;
}

std::string_view pathOf(std::string_view name) {
  for (const Tutorial& tutorial : tutorials()) {
    if (tutorial.name == name) return tutorial.path;
  }
  throw Failure(std::string(name) + ": no such tutorial; `warscript list` names them");
}

}  // namespace

std::vector<std::string> tutorialNames() {
  std::vector<std::string> names;
  for (const Tutorial& tutorial : tutorials()) names.emplace_back(tutorial.name);
  return names;
}

void armTutorial(Game& game, std::string_view name) {
  const std::string_view path = pathOf(name);
  // The tick function's name tells whether the module is loaded: only an unknown name leads to a
  // load.
  if (game.layer.get(name).error().fault == Fault::unknownName) game.load(path);
  must(game.layer.call("start"));
  // `train_0` counts its steps from 1, the others from 0.
  must(game.layer.call("setLine_C", {name == "train_0" ? 1 : 0}));
}

void tick(Game& game, std::string_view name) {
  must(game.layer.call(name));
  must(game.layer.call("addLine"));
}

void playArmedTutorial(Game& game, std::string_view name, Transcript& transcript) {
  const auto report = [&](int result) { must(game.layer.call("setNetType_C", {result})); };
  AutoPlayer player(game.screen, report, transcript);
  for (int ticks = 0; must(game.layer.call("isFinish")) == false; ++ticks) {
    // Checked before the tick, so exactly `tickLimit` ticks are played before the run fails.
    if (ticks == tickLimit) {
      throw Failure(std::string(name) + " makes no progress at step " + notation(must(game.layer.get("line"))));
    }
    // The script goes first, so that the player answers what this tick has put up and the next
    // tick sees the answer.
    tick(game, name);
    player.act();
  }
  transcript.direction("The tutorial is complete.");
}

}  // namespace warscript::standin
