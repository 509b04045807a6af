/*
 * Prepares a Game's script environment through must(), so the first failing step stops the rest.
 * Order matters: modules are loaded before the calls that follow them, and the monarch is named
 * before script() runs.
 */
#include "standin/game.hpp"

#include <string>

#include "standin/failure.hpp"

namespace warscript::standin {

void Game::load(std::string_view path) {
  must(layer.load(path));
  // Reached only after a successful load.
  if (path.starts_with(mapFolder) || path.starts_with(cutscenePath)) battlefield.enterMap();
}

void Game::startUp() {
  for (const std::string_view path : ruleModules) load(path);
  for (const std::string_view path : machineModules) load(path);
  must(layer.call("initLoadlua_C"));
  for (const std::string& file : screen.loadList) load(std::string(tutorialFolder) + file);
  must(layer.call("initArrowAni_C", {HostHandle{1}}));
}

void Game::enter(std::string_view path) {
  load(path);
  must(layer.set("MONARCH_NAME", "Han Yi"));
  must(layer.call("script"));
}

}  // namespace warscript::standin
