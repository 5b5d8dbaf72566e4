#include "engine/core/global.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace engine {
namespace {

std::atomic<GlobalScope*> innermost = nullptr;
// Taken to make a state, so that two threads that ask at once get one.
std::mutex making;

}  // namespace

namespace detail {

std::size_t NextGlobalIndex() {
  static std::atomic<std::size_t> next = 0;
  const std::size_t index = next++;
  if (index >= kMaxGlobals) {
    std::fputs("There are more kinds of global state than engine::detail::kMaxGlobals.\n", stderr);
    std::abort();
  }
  return index;
}

}  // namespace detail

struct GlobalScope::Made {
  struct Entry {
    std::size_t index;
    void (*destroy)(void*);
  };
  std::vector<Entry> entries;
};

GlobalScope::GlobalScope()
    : outer(innermost.load()),
      slots(std::make_unique<std::atomic<void*>[]>(detail::kMaxGlobals)),
      made(std::make_unique<Made>()) {
  innermost = this;
  detail::innermostSlots = slots.get();
}

GlobalScope::~GlobalScope() {
  for (;;) {
    Made::Entry entry{};
    {
      std::lock_guard lock(making);
      if (made->entries.empty()) break;
      entry = made->entries.back();
      made->entries.pop_back();
    }
    // Still reachable while it is destroyed, for a destructor that reaches its own state through `Global`.
    void* const state = slots[entry.index].load();
    entry.destroy(state);
    slots[entry.index] = nullptr;
  }
  innermost = outer;
  detail::innermostSlots = outer ? outer->slots.get() : nullptr;
}

bool GlobalScope::Exists() { return innermost.load() != nullptr; }

void* GlobalScope::Take(std::size_t index) const {
  for (const GlobalScope* scope = this; scope; scope = scope->outer) {
    if (void* const state = scope->slots[index].load(std::memory_order_acquire)) return state;
  }
  return nullptr;
}

void* GlobalScope::Find(std::size_t index, void* (*make)(), void (*destroy)(void*), std::source_location caller) {
  GlobalScope* const scope = innermost.load(std::memory_order_acquire);
  if (!scope) {
    std::fprintf(stderr, "%s uses global state, but no engine::GlobalScope exists.\n", caller.function_name());
    std::abort();
  }
  if (void* const state = scope->Take(index)) return state;

  std::unique_lock lock(making);
  if (void* const state = scope->Take(index)) return state;
  // Made without the lock, since a constructor may ask for other states.
  lock.unlock();
  void* const state = make();
  lock.lock();
  if (void* const raced = scope->Take(index)) {
    lock.unlock();
    destroy(state);
    return raced;
  }
  scope->made->entries.push_back({index, destroy});
  scope->slots[index].store(state, std::memory_order_release);
  return state;
}

}  // namespace engine
