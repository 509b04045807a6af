/*
 * Tests `Layer`, through which a host loads modules and reads, sets and calls script names given
 * as text. Each request comes back as a `Result` with either a value or a fault and its message.
 * The tests follow a name from the loading of its module to the renewal of its state, then let
 * host bindings call back into the layer or throw. The last ones measure memory as the difference
 * between two `heapSoFar` readings, taken as close as possible around the work.
 */
#include "warscript/layer.hpp"

#include <stdexcept>

#include "standin/tutorial/run.hpp"
#include "support/heap.hpp"
#include "support/support.hpp"

namespace warscript {
namespace {

using Boundary = TracedGame;

// The message is compared in full, so its wording is part of what callers can rely on. `error()`
// can be asked of a success too and then says `Fault::none`.
void expectRefusal(const Result& result, Fault fault, std::string_view message) {
  EXPECT_FALSE(result) << message;
  EXPECT_EQ(result.error().fault, fault) << message;
  EXPECT_EQ(result.error().message, message);
}

TEST_F(Boundary, ANameExistsOnceItsModuleIsLoaded) {
  EXPECT_EQ(game.layer.get("QUALITY_SS").error().fault, Fault::unknownName);
  game.load("Common");
  EXPECT_EQ(get("QUALITY_SS"), 8);
  // `Common` brings `QUALITY_SS` but not `QUALITY_SSS`, which appears with the next module.
  EXPECT_EQ(game.layer.get("QUALITY_SSS").error().fault, Fault::unknownName);
  // A path may also be given with the module extension at its end.
  game.load("Qv_BattleResult" + std::string(moduleExtension));
  EXPECT_EQ(get("QUALITY_SSS"), 9);
}

TEST_F(Boundary, ARefusalSaysWhatWasWantedAndWhatCame) {
  game.startUp();
  Layer& layer = game.layer;
  expectRefusal(layer.load("Commons"), Fault::unknownModule, "Commons: no module has this path");
  expectRefusal(layer.call("wan_sheng"), Fault::unknownName, "wan_sheng: no loaded module defines this name");
  expectRefusal(layer.call("line", {3}), Fault::notAFunction, "line: not a function, so it cannot be called");
  expectRefusal(layer.get("start"), Fault::notAValue, "start: a function has no value to read; call it");
  expectRefusal(layer.set("friend_max", 1), Fault::notAVariable, "friend_max: not a variable, so it cannot be set");
  expectRefusal(layer.set("start", 1), Fault::notAVariable, "start: not a variable, so it cannot be set");
  expectRefusal(layer.call("get_use_res", {1}), Fault::missingArgument,
                "get_use_res: argument 2 must be a number, but is missing");
  expectRefusal(layer.call("GetPayGold", {"648"}), Fault::wrongArgument,
                "GetPayGold: argument 1 must be a number, but is a text");
  expectRefusal(layer.set("line", 2.5), Fault::wrongArgument,
                "line: the value must be a whole number within ±2^53, but is 2.5");
  // The refused calls to `set` must have changed nothing.
  EXPECT_EQ(get("friend_max"), 100);
  EXPECT_EQ(get("line"), 0);
  // A surplus argument is ignored, unlike a missing one: the result is the same 7668 as for 648
  // alone.
  EXPECT_EQ(call("GetPayGold", {648, "surplus"}), 7668);
}

TEST(Hosts, AModuleLoadsOnlyWithTheBindingsThatItNeeds) {
  standin::TracedRuntime runtime;
  Layer layer(runtime);
  for (const auto path : Layer::modulePaths()) {
    const bool isRule = std::count(ruleModules.begin(), ruleModules.end(), path) == 1;
    // The layer has a runtime and no other binding. That is enough for the rule modules, and each
    // of the others is refused.
    EXPECT_EQ(layer.load(path).error().fault, isRule ? Fault::none : Fault::missingHost) << path;
  }
  // A module that was refused leaves none of its names behind.
  EXPECT_FALSE(layer.get("ROUND_END"));
}

TEST_F(Boundary, LoadingAgainRenewsThatModulesStateAlone) {
  struct Variable {
    std::string_view module;
    std::string_view name;
    Value changed;
  };
  const Variable variables[] = {
      {"train/TrainCofig", "isTest", false},
      {"train/TrainScript", "desLine", 20},
      {"train/TrainSystem", "line", 7},
      {"train/Train", "off_y", 10},
      {"instance2script", "MONARCH_NAME", "Liu Yan"},
  };
  for (const Variable& variable : variables) game.load(variable.module);
  for (const Variable& renewed : variables) {
    // Earlier passes have left a changed value in this variable, so the module is loaded once more
    // before its initial value is read.
    game.load(renewed.module);
    const Value initial = get(renewed.name);
    for (const Variable& variable : variables) set(variable.name, variable.changed);
    game.load(renewed.module);
    // Loading a map must not renew `instance2script`, so a changed `MONARCH_NAME` survives it.
    game.load("instance2/0");
    for (const Variable& variable : variables) {
      // Both loops go over the same array by reference, so comparing addresses tells whether this
      // is the renewed variable. When `train/TrainSystem` is renewed, for example, `line` loses
      // its 7 while `desLine` keeps its 20.
      EXPECT_EQ(get(variable.name) == variable.changed, &variable != &renewed)
          << renewed.module << ' ' << variable.name;
    }
    EXPECT_EQ(get(renewed.name), initial);
  }
}

TEST_F(Boundary, TwoLayersShareNothing) {
  Game other;
  other.load("train/TrainSystem");
  game.load("train/TrainSystem");
  game.load("Common");
  set("line", 40);
  EXPECT_EQ(must(other.layer.get("line")), 0);
  // `Common` was loaded into the other layer only, so its names are unknown here.
  EXPECT_FALSE(other.layer.get("friend_max"));
}

TEST(Hosts, ABindingMayCallBackIn) {
  struct EagerScreen : standin::Screen {
    Layer* layer = nullptr;
    // Runs while a script function is still active, and loads that function's own module again.
    // The layer must keep the running code valid through this.
    void addLuaFile(std::string_view file) override {
      must(layer->load(std::string(tutorialFolder).append(file)));
      must(layer->load("train/TrainCofig"));  // the module of the function that is running
    }
    void setLimitTouch(Rect /*zone*/, int /*side*/) override { must(layer->call("setNetType_C", {4})); }
  } screen;
  standin::TracedRuntime runtime;
  Layer layer(runtime, &screen);
  // The layer needs the screen when it is made, and the screen needs the layer when it is called.
  // The pointer is therefore filled in here, before the first call.
  screen.layer = &layer;
  for (const auto path : machineModules) must(layer.load(path));

  must(layer.call("initLoadlua_C"));
  EXPECT_TRUE(layer.call("train_passive_70"));

  must(layer.call("setNetType_C", {0}));
  must(layer.call("setLine_C", {8}));  // the zone on the challenge button, and then its gate
  // Two passes take `line` from 8 to 10, and the call back from `setLimitTouch` must not disturb
  // that.
  for (const auto* name : {"train_0", "addLine", "train_0", "addLine"}) must(layer.call(name));
  EXPECT_EQ(must(layer.get("line")), 10);
}

TEST(Hosts, AnExceptionOfABindingBecomesAnError) {
  struct BrokenRuntime : standin::TracedRuntime {
    int random(int /*low*/, int /*high*/) override { throw std::runtime_error("no dice"); }
  } runtime;
  Layer layer(runtime);
  must(layer.load("Common"));
  // The exception stops at the layer. Its text becomes the message, after the name of the function
  // that was called.
  expectRefusal(layer.call("equip_main", {0}), Fault::exception, "equip_main: no dice");
}

TEST(Heap, ARuleThatGivesANumberAllocatesNothing) {
  Game game;
  for (const auto path : ruleModules) game.load(path);
  for (const Global& global : game.layer.globals()) {
    if (!global.isFunction()) continue;
    std::vector<Value> arguments;
    for (const Type type : global.parameters) arguments.push_back(type == Type::text ? Value("gold") : Value(3));
    // Taken after the arguments are built and read again before the result is examined, so only
    // the call itself is counted.
    const auto before = heapSoFar().allocations;
    const Result result = game.layer.call(global.name, arguments);
    const auto allocations = heapSoFar().allocations - before;
    // A text result may need memory of its own. Every other result has to come without a single
    // allocation.
    EXPECT_TRUE(must(result).text() || allocations == 0) << global.name;
  }
}

TEST(Heap, ATickInWhichNothingActsAllocatesNothing) {
  Game game;
  game.startUp();
  must(game.layer.set("isTest", false));
  for (const std::string& name : standin::tutorialNames()) {
    if (name == "train_passive_7" || name == "train_passive_gloryway_sword") continue;  // they log in every tick
    standin::armTutorial(game, name);
    // Moves far past the steps of the tutorial, so that the tick finds nothing to do.
    must(game.layer.set("line", 5000));
    const auto before = heapSoFar().allocations;
    standin::tick(game, name);
    EXPECT_EQ(heapSoFar().allocations, before) << name;
  }
}

TEST(Heap, StartUpTakesUnder128KiB) {
  const auto before = heapSoFar().bytes;
  Game game;
  // The bytes are all that was handed out from the construction of the game on, including memory
  // already freed, so this limits the total and not the peak.
  game.startUp();
  EXPECT_LT(heapSoFar().bytes - before, 128 * 1024);
}

}  // namespace
}  // namespace warscript
