// Every function of every module, called by name with the worst that a caller can pass. The sanitizers do the rest.

#include <cmath>
#include <map>
#include <vector>

#include "support/support.hpp"

namespace warscript {
namespace {

// The values sit on and around the limits in isFit: 0x1p53 is the largest step still accepted,
// 0x1p31 is the first id refused, and 2.5 and -0.5 fail wherever a whole number is needed.
const std::vector<double> hostileNumbers{notANumber, inf,    -inf, 1e308, -1e308, 0x1p63, -0x1p63, 0x1p53,
                                         -0x1p53,    0x1p31, 2.5,  -0.5,  1e-300, -0.0,   1,       -1};

// Says what the layer is expected to accept. NaN never equals itself, so it is not whole; infinity
// is whole but fails the size limits. Types that take no number, such as text, fall to the default
// and refuse them all.
bool isFit(double number, Type type) {
  const bool whole = number == std::trunc(number);
  switch (type) {
    case Type::number: return true;
    case Type::step:
    case Type::stepOrNone: return whole && std::abs(number) <= 0x1p53;
    case Type::id: return whole && std::abs(number) < 0x1p31;
    case Type::roundType: return number == 1;
    default: return false;
  }
}

// The number 1 passes isFit for every numeric type, and as a step it matches the line that attempt
// sets, so the call really acts.
Value harmless(Type type) {
  if (type == Type::truth) return true;
  return type == Type::text ? Value("ButtonBack") : Value(1);
}

class Sweep : public TracedGame {
 protected:
  /// Runs `check` on each function as its module defines it, with arguments that it accepts.
  template <class Check>
  void forEachFunction(Check check) {
    game.load("train/TrainSystem");
    std::map<std::string_view, decltype(Global::call)> checked;
    for (const auto path : Layer::modulePaths()) {
      game.load(path);
      for (const Global& global : game.layer.globals()) {
        // Modules can define a name again. The map keeps the last implementation seen for each
        // name, so a function is checked again only when its call differs. The isFunction test
        // comes first so that plain values leave no entry.
        if (!global.isFunction() || std::exchange(checked[global.name], global.call) == global.call) continue;
        SCOPED_TRACE(std::string(path) + ' ' + std::string(global.name));
        std::vector<Value> arguments;
        for (const Type type : global.parameters) arguments.push_back(harmless(type));
        check(global, arguments);
      }
    }
  }

  /// Calls at step 1, where a step primitive with harmless arguments acts. A refused call must do nothing at all.
  Fault attempt(const Global& function, const std::vector<Value>& arguments) {
    set("line", 1);
    // Empties the trace, so that the check below sees only what this call did.
    traced();
    const Fault fault = game.layer.call(function.name, arguments).error().fault;
    if (fault != Fault::none) {
      EXPECT_EQ(traced(), "");
      EXPECT_EQ(get("line"), 1);
    }
    return fault;
  }
};

TEST_F(Sweep, HostileNumbersAreAnsweredOrRefused) {
  forEachFunction([&](const Global& function, const std::vector<Value>& fine) {
    EXPECT_EQ(attempt(function, fine), Fault::none);
    for (const double number : hostileNumbers) {
      // Gathers the number at each position that accepts it. For a step and a text with 0x1p53,
      // the last call passes 0x1p53 and "ButtonBack".
      std::vector<Value> everywhere = fine;
      for (std::size_t i = 0; i < fine.size(); ++i) {
        std::vector<Value> arguments = fine;
        arguments[i] = number;
        const bool fit = isFit(number, function.parameters[i]);
        EXPECT_EQ(attempt(function, arguments), fit ? Fault::none : Fault::wrongArgument) << number << " at " << i;
        if (fit) everywhere[i] = number;
      }
      if (!fine.empty()) {
        EXPECT_EQ(attempt(function, everywhere), Fault::none) << number << " everywhere";
      }
    }
  });
}

TEST_F(Sweep, WrongTypesAndMissingArgumentsAreRefused) {
  const std::vector<Value> kinds{Value(), true, 1, "ButtonBack", Value(Value::List{1, 2}), Value(Value::Table{})};
  forEachFunction([&](const Global& function, const std::vector<Value>& fine) {
    std::vector<Value> tooFew;
    // Tries each shorter list: three parameters give calls with none, one and two arguments.
    for (std::size_t i = 0; i < fine.size(); ++i) {
      EXPECT_EQ(attempt(function, tooFew), Fault::missingArgument);
      tooFew.push_back(fine[i]);
      for (const Value& kind : kinds) {
        std::vector<Value> arguments = fine;
        arguments[i] = kind;
        // The kinds include the very values that harmless returns, so equality picks out the right
        // kind for a parameter.
        EXPECT_EQ(attempt(function, arguments), kind == fine[i] ? Fault::none : Fault::wrongArgument) << "at " << i;
      }
    }
  });
}

}  // namespace
}  // namespace warscript
