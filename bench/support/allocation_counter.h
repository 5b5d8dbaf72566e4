#pragma once

#include <cstdint>

namespace bench {

/// Counts the calls of `operator new` that the current thread has made since the counter was made, and the blocks
/// that it has taken from the engine's slabs, which the engine's objects and components come from.
class AllocationCounter {
 public:
  AllocationCounter();

  std::uint64_t Count() const;

 private:
  std::uint64_t start;
};

}  // namespace bench
