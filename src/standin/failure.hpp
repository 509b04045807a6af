#pragma once

#include <stdexcept>

#include "warscript/host/result.hpp"

namespace warscript::standin {

/// Ends a command of the program or of the console. Its message is one line for the user.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The value of a request that has to succeed.
inline Value must(const Result& result) {
  if (!result) throw Failure(result.error().message);
  return result.value();
}

}  // namespace warscript::standin
