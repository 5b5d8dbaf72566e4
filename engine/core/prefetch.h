#pragma once

#include <cstddef>

namespace engine {

/// How many turns of a loop it takes for prefetched memory to arrive.
inline constexpr std::size_t kLookAhead = 8;

/// Asks for memory that a loop will reach a few turns later, so that long lists do not wait for it item by item.
/// Nothing is read: the address may be null or stale.
template <std::size_t kBytes>
[[gnu::always_inline]] inline void Prefetch(const void* address) {
  constexpr std::size_t kCacheLine = 64;
#pragma GCC unroll 8
  for (std::size_t offset = 0; offset < kBytes; offset += kCacheLine) {
    __builtin_prefetch(static_cast<const char*>(address) + offset);
  }
}

}  // namespace engine
