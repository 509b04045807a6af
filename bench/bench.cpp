// Read each time as a multiple of `reference_lookup` in the same run; README.md has the budgets.

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "standin/failure.hpp"
#include "standin/game.hpp"

namespace warscript {
namespace {

using standin::Game;
using standin::must;

/// The yardstick: what finding one name among some 750 costs on this machine.
void reference_lookup(benchmark::State& state) {
  // The game is started before the timed loop, so the measurement leaves out its start-up.
  Game game;
  game.startUp();
  std::string_view name = "get_ladder_reward_money";
  // The sought name goes in first, so the lookup is a hit whatever the globals hold.
  std::unordered_map<std::string_view, int> names{{name, 0}};
  // The loop runs over the globals, but entries stop being added at 750. A duplicate name adds
  // nothing, and with fewer globals the table just stays smaller.
  for (const Global& global : game.layer.globals()) {
    if (names.size() < 750) names.emplace(global.name, 0);
  }
  for ([[maybe_unused]] auto _ : state) {
    // Tells the optimiser that the name may have changed, so the search can't be computed once and
    // reused.
    benchmark::DoNotOptimize(name);
    benchmark::DoNotOptimize(names.find(name));
  }
}
BENCHMARK(reference_lookup);

void rule_by_name(benchmark::State& state) {
  Game game;
  game.startUp();
  std::string_view name = "get_ladder_reward_money";
  // One checked call before the clock starts. The loop drops its results, so a failing rule would
  // otherwise be timed unnoticed.
  must(game.layer.call(name, {50, 1}));
  int rank = 0;
  for ([[maybe_unused]] auto _ : state) {
    // Cycles through ranks 1 to 1200: 0 becomes 1 on the first pass, and 1200 goes back to 1.
    rank = rank == 1200 ? 1 : rank + 1;
    benchmark::DoNotOptimize(name);
    benchmark::DoNotOptimize(game.layer.call(name, {50, rank}));
  }
}
BENCHMARK(rule_by_name);

/// The longest tutorial, waiting for the server. No binding is called.
void tick_by_name(benchmark::State& state) {
  constexpr int gate = 38;
  Game game;
  game.startUp();
  // Set once, outside the loop: every pass relies on `addLine` leaving the line here.
  must(game.layer.call("setLine_C", {gate}));
  for ([[maybe_unused]] auto _ : state) {
    benchmark::DoNotOptimize(game.layer.call("train_passive_5"));
    benchmark::DoNotOptimize(game.layer.call("addLine"));
  }
  // Had the line moved on, the passes would have timed different steps, so the result is rejected.
  if (must(game.layer.get("line")) != gate) state.SkipWithError("the gate did not hold");
}
BENCHMARK(tick_by_name);

struct EventList : BattleMapHost {
  std::vector<Event> events;

  void SetEvent(Event event) override { events.push_back(std::move(event)); }
  void DoEvent(const Action& /*action*/, ActionType /*type*/) override {}
  void GotoBattle(std::string_view /*path*/) override {}
  void Move(int /*x*/, int /*y*/) override {}
  void EndCG() override {}
};

/// The largest map.
void map_load(benchmark::State& state) {
  standin::TracedRuntime runtime;
  EventList host;
  Layer layer(runtime, nullptr, &host);
  for ([[maybe_unused]] auto _ : state) {
    // A fresh vector also gives up the old capacity, so each pass pays for growth from empty. It
    // also makes the count below that of the last pass alone.
    host.events = std::vector<Event>();
    must(layer.load("instance2/7"));
    must(layer.call("script"));
  }
  if (host.events.size() != 173) state.SkipWithError("the map did not register its events");
}
BENCHMARK(map_load);

void startup(benchmark::State& state) {
  Game game;
  game.startUp();
  std::vector<std::string> paths(ruleModules.begin(), ruleModules.end());
  paths.insert(paths.end(), machineModules.begin(), machineModules.end());
  // The load list is read only after `startUp`, and the paths are joined here to keep string
  // building out of the timing.
  for (const std::string& file : game.screen.loadList) paths.push_back(std::string(tutorialFolder) + file);
  for ([[maybe_unused]] auto _ : state) {
    // A new layer per pass, so no pass finds modules already loaded. Its destruction is timed too.
    Layer layer(game.runtime, &game.screen);
    for (const std::string& path : paths) must(layer.load(path));
  }
}
BENCHMARK(startup);

}  // namespace
}  // namespace warscript
