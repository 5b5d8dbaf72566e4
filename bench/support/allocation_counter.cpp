/*
 * Replaces the program's global operator new and delete, so that each allocation raises a count of
 * its own thread. A counter remembers the total at its creation and subtracts it later, so several
 * can overlap, but each must be read on the thread that made it.
 */
#include "bench/support/allocation_counter.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <new>

#include "engine/core/slab.h"

namespace {

thread_local std::uint64_t allocations = 0;

void* Allocate(std::size_t size, std::size_t alignment) {
  ++allocations;
  void* memory = nullptr;
  // posix_memalign needs an alignment of at least a pointer's size, and a size of 0 could yield
  // null, which operator new must not return.
  if (posix_memalign(&memory, std::max(alignment, sizeof(void*)), std::max<std::size_t>(size, 1)) != 0) {
    throw std::bad_alloc();
  }
  return memory;
}

}  // namespace

// The standard library's array and nothrow forms call these.
void* operator new(std::size_t size) { return Allocate(size, alignof(std::max_align_t)); }
void* operator new(std::size_t size, std::align_val_t alignment) { return Allocate(size, std::size_t(alignment)); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }

namespace bench {

namespace {

std::uint64_t Total() { return allocations + engine::slab::TakenOnThisThread(); }

}  // namespace

AllocationCounter::AllocationCounter() : start(Total()) {}

std::uint64_t AllocationCounter::Count() const { return Total() - start; }

}  // namespace bench
