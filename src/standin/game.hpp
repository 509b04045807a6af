#pragma once

#include <random>
#include <string_view>

#include "standin/battle_map/battlefield.hpp"
#include "standin/console/trace.hpp"
#include "standin/tutorial/screen.hpp"
#include "warscript/layer.hpp"

namespace warscript::standin {

/// Log lines go to the trace and nowhere else.
class TracedRuntime : public Runtime {
 public:
  explicit TracedRuntime(Trace trace = Trace()) : trace_(trace) {}

  void log(std::string_view line) override { trace_.call("log", {line}); }
  int random(int low, int high) override { return std::uniform_int_distribution(low, high)(engine_); }

 private:
  Trace trace_;
  std::mt19937 engine_{std::random_device()()};
};

/// The stand-in game host: its three sets of bindings, and one script environment on top of them.
struct Game {
  explicit Game(Trace trace = Trace()) : runtime(trace), screen(trace), battlefield(runtime, trace) {}

  /// Loads a module. A battle map or the cutscene also begins a new, empty battle map.
  void load(std::string_view path);
  /// Loads the rule modules, the step machine and the load list, and has the triggers registered.
  void startUp();
  /// Enters a battle map or the cutscene: loads it, names the monarch and has the story events registered.
  void enter(std::string_view path);

  TracedRuntime runtime;
  Screen screen;
  Battlefield battlefield;
  Layer layer{runtime, &screen, &battlefield};
};

inline constexpr std::string_view mapFolder = "instance2/";
inline constexpr std::string_view cutscenePath = "cg/cg";

}  // namespace warscript::standin
