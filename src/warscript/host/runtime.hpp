#pragma once

#include <string_view>

namespace warscript {

/// The runtime library: all that a game host must hand in to use the rules.
class Runtime {
 public:
  virtual ~Runtime() = default;

  /// Writes one line, given without its line end, to the log.
  virtual void log(std::string_view line) = 0;
  /// A uniform draw from `low` to `high`, both included.
  virtual int random(int low, int high) = 0;
};

}  // namespace warscript
