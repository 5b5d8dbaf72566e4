#pragma once

#include <cstddef>
#include <cstdint>

namespace engine::slab {

/// Memory for the small things that every frame visits by the thousand: objects and components. Blocks come from large
/// runs in the order in which they are asked for, so that what is made together lies together, as it does from the
/// system's allocator, but without headers in between. A run asks for large pages as it fills, so that a walk through
/// thousands of objects does not also miss the address cache at every step. Freed blocks are kept for their size.
/// Blocks of 256 bytes and more start on a cache line. Any thread.
void* Take(std::size_t size);
void Give(void* block, std::size_t size) noexcept;

/// For a large array that is walked every frame: aligned to a large page, which it asks for. Not counted.
void* TakeLarge(std::size_t size);
void GiveLarge(void* block, std::size_t size) noexcept;

/// Makes large pages of the runs' pages that have been wholly handed out since the last call. The world calls it at
/// the end of each frame, so that no allocation pays for it. Any thread.
void MakeLargePages();

/// How many blocks this thread has taken, recycled ones too: the allocations that the system's allocator no longer
/// sees.
std::uint64_t TakenOnThisThread();

}  // namespace engine::slab
