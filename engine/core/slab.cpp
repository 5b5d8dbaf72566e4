#include "engine/core/slab.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <new>
#include <span>
#include <utility>

#ifndef MADV_COLLAPSE
#define MADV_COLLAPSE 25  // Older headers lack it; older systems refuse it, which costs only the large pages.
#endif

namespace engine::slab {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_SLAB_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(ENGINE_SLAB_UNDER_ASAN)
constexpr bool kRecycles = false;  // Recycling would hide a use after free.
#else
constexpr bool kRecycles = true;
#endif

constexpr std::size_t kGrain = 16, kLargest = 1024, kCacheLine = 64, kAlignedFrom = 256;
constexpr std::size_t kLargePage = std::size_t{2} << 20, kRun = 2 * kLargePage;
/// Full pages that wait to be made large: 32 MB of blocks, more than a frame makes.
constexpr std::size_t kMostPending = 16;

thread_local std::uint64_t taken = 0;

void MakeLargePage(void* page) {
  madvise(page, kLargePage, MADV_HUGEPAGE);  // Only advice: small pages work too, ...
  madvise(page, kLargePage, MADV_COLLAPSE);  // ... and a system that cannot yet make them now leaves them so.
}

class Slabs {
 public:
  void* Take(std::size_t size) {
    const std::size_t list = (size + kGrain - 1) / kGrain, bytes = list * kGrain;
    const std::lock_guard lock(mutex);
    if (Free*& head = heads[list]) return std::exchange(head, head->next);
    if (bytes >= kAlignedFrom) cursor = (cursor + kCacheLine - 1) & ~(kCacheLine - 1);
    if (cursor + bytes > end) {
      cursor = end;  // The few bytes left at the end of a run are not worth a list.
      AdviseFullPages();
      auto* run = static_cast<std::byte*>(::operator new (kRun, std::align_val_t{kLargePage}));
      cursor = unadvised = reinterpret_cast<std::uintptr_t>(run);
      end = cursor + kRun;
    }
    void* block = reinterpret_cast<void*>(std::exchange(cursor, cursor + bytes));
    AdviseFullPages();
    return block;
  }

  /// The pages that `AdviseFullPages` has noted since the last call, which the caller makes large.
  std::size_t TakeFullPages(std::array<void*, kMostPending>& pages) {
    const std::lock_guard lock(mutex);
    std::ranges::copy(std::span(pending).first(pendingCount), pages.begin());
    return std::exchange(pendingCount, 0);
  }

  void Give(void* block, std::size_t size) {
    const std::lock_guard lock(mutex);
    Free*& head = heads[(size + kGrain - 1) / kGrain];
    head = new (block) Free{head};
  }

 private:
  struct Free {
    Free* next;
  };

  /// A run becomes large pages one at a time, as each is wholly handed out. Were the run's page asked for when it
  /// was first touched, the system would give all of it at once, and a game that needs a few blocks more than it
  /// did would take a whole large page more: memory would grow in steps that have nothing to do with its use.
  /// Making a large page copies it, which is too slow for whichever allocation fills it, so a full page waits for
  /// `MakeLargePages`; only when too many wait is the oldest made here.
  void AdviseFullPages() {
    for (; unadvised + kLargePage <= cursor; unadvised += kLargePage) {
      if (pendingCount == pending.size()) {
        MakeLargePage(pending.front());
        std::shift_left(pending.begin(), pending.end(), 1);
        --pendingCount;
      }
      pending[pendingCount++] = reinterpret_cast<void*>(unadvised);
    }
  }

  std::mutex mutex;
  std::array<Free*, kLargest / kGrain + 1> heads{};
  std::uintptr_t cursor = 0, end = 0, unadvised = 0;
  std::array<void*, kMostPending> pending{};
  std::size_t pendingCount = 0;
};

Slabs& Shared() {
  // Never destroyed: blocks may be given back during static destruction.
  static auto* slabs = new Slabs();
  return *slabs;
}

}  // namespace

void* Take(std::size_t size) {
  ++taken;
  if (!kRecycles || size > kLargest) return ::operator new(size);
  return Shared().Take(size);
}

void Give(void* block, std::size_t size) noexcept {
  if (!kRecycles || size > kLargest) return ::operator delete(block);
  Shared().Give(block, size);
}

void* TakeLarge(std::size_t size) {
  // Whole large pages, since one that the block only nearly fills would be given as small pages.
  const std::size_t whole = (size + kLargePage - 1) / kLargePage * kLargePage;
  void* block = ::operator new (whole, std::align_val_t{kLargePage});
  madvise(block, whole, MADV_HUGEPAGE);
  return block;
}

void GiveLarge(void* block, std::size_t) noexcept {
  // Unsized: Clang leaves the sized, aligned forms off unless asked.
  ::operator delete (block, std::align_val_t{kLargePage});
}

void MakeLargePages() {
  std::array<void*, kMostPending> pages;
  // Outside the lock, so that other threads take blocks meanwhile; the pages' blocks stay in use while they move.
  for (void* page : std::span(pages).first(Shared().TakeFullPages(pages))) MakeLargePage(page);
}

std::uint64_t TakenOnThisThread() { return taken; }

}  // namespace engine::slab
