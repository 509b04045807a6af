/*
 * Replaces the global `operator new` and `operator delete` to count calls and bytes. The counts
 * only grow, since freeing subtracts nothing, so a test takes the difference of two `heapSoFar`
 * readings.
 */
#include "support/heap.hpp"

#include <cstdlib>
#include <new>

namespace {

// Initialised at compile time, so it is ready for allocations made while other globals are still
// being constructed.
warscript::Heap heap;

}  // namespace

warscript::Heap warscript::heapSoFar() { return heap; }

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  ++heap.allocations;
  heap.bytes += size;
  return std::malloc(size);
}

void* operator new(std::size_t size) {
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
