#include "engine/core/slab.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// More blocks than fill the large pages that may wait for the end of a frame, so that some are made large at once
// inside an allocation and the rest when the frame ends.
TEST(Slab, BlocksKeepTheirBytesWhileTheirPagesAreMadeLarge) {
  constexpr std::size_t kSize = 1000, kCount = 48 << 10;  // 48 MB
  std::vector<std::uint32_t*> blocks;
  for (std::uint32_t index = 0; index < kCount; ++index) {
    auto* block = static_cast<std::uint32_t*>(engine::slab::Take(kSize));
    std::fill_n(block, kSize / sizeof(std::uint32_t), index);
    blocks.push_back(block);
  }
  engine::slab::MakeLargePages();
  engine::slab::MakeLargePages();  // Nothing waits now.

  std::size_t damaged = 0;
  for (std::uint32_t index = 0; index < kCount; ++index) {
    const std::uint32_t* block = blocks[index];
    damaged += std::count(block, block + kSize / sizeof(std::uint32_t), index) != kSize / sizeof(std::uint32_t);
  }
  EXPECT_EQ(damaged, 0u);
  for (std::uint32_t* block : blocks) engine::slab::Give(block, kSize);
}

}  // namespace
