#include "engine/core/ref.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "engine/core/global.h"

namespace engine {
namespace {

// Plain arrays, so that objects with static storage can be tracked whenever they are made or destroyed.
// Pages that are never touched cost nothing.
constinit std::mutex slotsMutex;
std::uint32_t freeSlots[detail::kMaxTracked];
std::uint32_t freeCount = 0;
std::uint32_t usedCount = 1;  // Slot 0 stays at generation 0, which no default Lifetime matches.

[[noreturn]] void Fail(const char* message, const char* detail) {
  std::fprintf(stderr, "Fatal: %s%s\n", message, detail);
  std::abort();
}

}  // namespace

std::atomic<std::uint32_t> detail::generations[kMaxTracked];

void detail::FailEmptyRef(const char* function) { Fail("an empty handle was used in ", function); }

Tracked::Tracked() {
  const std::lock_guard lock(slotsMutex);
  if (freeCount == 0 && usedCount == detail::kMaxTracked) Fail("too many live objects", "");
  lifetime.slot = freeCount > 0 ? freeSlots[--freeCount] : usedCount++;
  lifetime.generation = detail::generations[lifetime.slot].load(std::memory_order_relaxed);
}

Tracked::~Tracked() {
  const std::lock_guard lock(slotsMutex);
  detail::generations[lifetime.slot].fetch_add(1, std::memory_order_relaxed);
  freeSlots[freeCount++] = lifetime.slot;
}

namespace {

struct ProcessOwner {
  Tracked tracked;
};

}  // namespace

const Tracked* Process() { return &Global<ProcessOwner>().tracked; }

}  // namespace engine
