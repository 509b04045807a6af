#pragma once

#include <cstddef>

namespace warscript {

/// What `operator new` has handed out since the program began.
struct Heap {
  std::size_t allocations = 0;
  std::size_t bytes = 0;
};

Heap heapSoFar();

}  // namespace warscript
