#pragma once

#include <cstdint>

namespace bench {

/// Counts the calls of `operator new` that the current thread has made since the counter was made.
class AllocationCounter {
 public:
  AllocationCounter();

  std::uint64_t Count() const;

 private:
  std::uint64_t start;
};

}  // namespace bench
