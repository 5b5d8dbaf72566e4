/*
 * Hands out a fixed number of slots to tasks in the order they ask. A free slot completes the
 * request at once; otherwise its completion source joins a queue. A returned permit passes its
 * slot straight to the front waiter, and the free count rises only when no live waiter is left.
 */
#include "engine/core/tasks/async_semaphore.h"

#include <deque>
#include <mutex>

namespace engine {

struct AsyncSemaphore::State {
  std::mutex mutex;
  int freeSlots = 0;
  std::deque<CompletionSource<Permit>> waiting;
};

void AsyncSemaphore::Permit::Release() {
  // Emptying `state` first makes a second release, such as the destructor's after an early one, do
  // nothing.
  const std::shared_ptr<State> semaphore = std::move(state);
  if (!semaphore) return;
  std::unique_lock lock(semaphore->mutex);
  // Cancelled waits stay queued until this sweep.
  std::erase_if(semaphore->waiting, [](const auto& waiter) { return waiter.GetTask().IsCancelled(); });
  if (semaphore->waiting.empty()) {
    ++semaphore->freeSlots;
    return;
  }
  const CompletionSource<Permit> next = std::move(semaphore->waiting.front());
  semaphore->waiting.pop_front();
  lock.unlock();
  // Should it have been cancelled just now, the refused permit passes the slot on.
  next.TrySetResult(Permit(semaphore));
}

AsyncSemaphore::AsyncSemaphore(int slots) : state(std::make_shared<State>()) { state->freeSlots = slots; }

Task<AsyncSemaphore::Permit> AsyncSemaphore::Acquire(const CancellationToken& token) {
  const CompletionSource<Permit> source;
  source.CancelOn(token);
  std::unique_lock lock(state->mutex);
  if (state->freeSlots > 0) {
    --state->freeSlots;
    lock.unlock();
    source.TrySetResult(Permit(state));
  } else {
    state->waiting.push_back(source);
  }
  return source.GetTask();
}

int AsyncSemaphore::FreeSlots() const {
  std::lock_guard lock(state->mutex);
  return state->freeSlots;
}

}  // namespace engine
