#pragma once

#include <cstddef>
#include <cstdint>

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
    // Added as numbers, because a null pointer may not be offset.
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(address) + offset));
  }
}

/// The same for memory that is about to be written.
template <std::size_t kBytes>
[[gnu::always_inline]] inline void PrefetchForWriting(void* address) {
  constexpr std::size_t kCacheLine = 64;
#pragma GCC unroll 8
  for (std::size_t offset = 0; offset < kBytes; offset += kCacheLine) {
    __builtin_prefetch(reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(address) + offset), 1);
  }
}

}  // namespace engine
