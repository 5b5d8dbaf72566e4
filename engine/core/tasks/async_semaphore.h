#pragma once

#include <memory>

#include "engine/core/tasks/cancellation.h"
#include "engine/core/tasks/task.h"

namespace engine {

/// Admits a limited number of tasks at a time, first come first served, without blocking a thread. Any thread.
///
///     const auto permit = co_await semaphore.Acquire(token);
class AsyncSemaphore {
  struct State;

 public:
  /// One slot, given back on destruction. It may outlive the semaphore.
  class [[nodiscard]] Permit {
   public:
    Permit(Permit&&) = default;
    ~Permit() { Release(); }
    /// Gives the slot back early.
    void Release();

   private:
    friend class AsyncSemaphore;
    explicit Permit(std::shared_ptr<State> state) : state(std::move(state)) {}
    std::shared_ptr<State> state;
  };

  explicit AsyncSemaphore(int slots = 1);
  AsyncSemaphore(const AsyncSemaphore&) = delete;

  /// Ends with `OperationCancelled` if `token` fires before a slot is free.
  [[nodiscard]] Task<Permit> Acquire(const CancellationToken& token = {});
  int FreeSlots() const;

 private:
  std::shared_ptr<State> state;
};

}  // namespace engine
