#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

#include "standin/transcript.hpp"

namespace warscript::standin {

struct Streams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  Display display{};
  bool interactive = false;  ///< Whether a person is typing the input and watching the output.
};

/// The `warscript` program. Answers with its exit status: 0, 1 for a failure, 2 for wrong usage.
int runProgram(std::span<const std::string_view> arguments, const Streams& streams);

}  // namespace warscript::standin
