#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>

#include "standin/console/notation.hpp"
#include "standin/failure.hpp"
#include "standin/game.hpp"

namespace warscript {

using standin::Game;
using standin::must;
using testing::HasSubstr;
using testing::Not;

inline constexpr double inf = std::numeric_limits<double>::infinity();
inline constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

inline void PrintTo(const Value& value, std::ostream* out) { *out << standin::notation(value); }
inline void PrintTo(Cell cell, std::ostream* out) { *out << '(' << cell.x << ", " << cell.y << ')'; }

/// A stand-in game whose trace a test can read.
class TracedGame : public testing::Test {
 protected:
  Value call(std::string_view name, std::initializer_list<Value> arguments = {}) {
    return must(game.layer.call(name, arguments));
  }
  Value get(std::string_view name) const { return must(game.layer.get(name)); }
  void set(std::string_view name, const Value& value) { must(game.layer.set(name, value)); }

  /// What reached the host since this was last asked.
  std::string traced() {
    std::string lines = trace_.str();
    trace_.str("");
    return lines;
  }

 private:
  std::ostringstream trace_;

 protected:
  Game game{standin::Trace(&trace_)};
};

/// The text as a player sees it. A malformed tag stays in it.
inline std::string withoutFillTags(const std::string& text) {
  static const std::regex tag(R"(\[fill=0[xX](ffffffff|[0-9a-f]{6})\])");
  return std::regex_replace(text, tag, "");
}

}  // namespace warscript
