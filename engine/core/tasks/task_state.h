#pragma once

#include <atomic>
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/tasks/cancellation.h"

// The insides of `Task`.

namespace engine::detail {

/// The outcome of a task, shared by whoever produces it and all who wait for it.
class TaskState : public std::enable_shared_from_this<TaskState> {
 public:
  using Listener = std::function<void(TaskState&)>;

  /// Logs a failure that nobody looked at.
  ~TaskState();

  /// True for the first caller only, who then stores the value, if there is one, and calls `Finish`.
  bool Claim() { return !claimed.exchange(true); }
  void Finish(std::exception_ptr failure = nullptr);
  bool TryFail(std::exception_ptr failure);
  bool TryCancel();
  void CancelOn(const CancellationToken& token);

  bool IsDone() const { return done; }
  /// Whether one who waits on this thread may go on at once. On the main thread, what another thread finished during
  /// the running pump counts only from the next pump, so that the frame in which a waiter goes on does not depend on
  /// how fast the other thread was.
  bool IsDoneHere() const;
  bool IsCancelled() const { return done && cancelled; }
  bool Succeeded() const { return done && !failure; }
  /// Null unless the task has failed or was cancelled.
  std::exception_ptr ObserveFailure();
  void IgnoreFailure() { observed = true; }
  void Wait();

  /// `listener` runs on the thread that finishes the task, or at once. A task that it finishes at once on the main
  /// thread is no more `IsDoneHere` than this one.
  void OnDone(Listener listener);
  void KeepUntilDone(std::shared_ptr<void> resource);

 private:
  std::mutex mutex;
  std::vector<Listener> listeners;
  std::exception_ptr failure;
  bool cancelled = false;
  std::atomic<bool> claimed = false, done = false, observed = false;
  /// One more than the pumps that had begun when a thread other than the main one finished the task; 0 for the main
  /// thread.
  std::atomic<std::uint64_t> finishedInPump = 0;
};

template <class T>
using TaskValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskStateOf : TaskState {
  std::optional<TaskValue<T>> value;
};

enum class ResumeOn { kPool, kMainThread, kNextFrame };

/// `kMainThread` on the main thread, `kPool` on any other.
ResumeOn CurrentKindOfThread();

/// The part of a task's promise that does not depend on its result. Frames are resumed by id, never by address, so
/// that waking a destroyed one does nothing.
class TaskFrame {
 public:
  TaskFrame(const TaskFrame&) = delete;

  static void QueueResume(std::uint64_t id, ResumeOn where);
  /// No frame may be running.
  static void DestroyAll();

  std::uint64_t Id() const { return id; }

  /// Destroys the frame before it wakes anyone, so that they see its arguments released.
  struct FinalAwaiter : std::suspend_always {
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) const noexcept {
      coroutine.promise().Conclude();
    }
  };

  std::suspend_never initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() const noexcept { return {}; }
  void unhandled_exception() { failure = std::current_exception(); }

 protected:
  TaskFrame() = default;
  ~TaskFrame();

  template <class First>
  void AdoptOwner([[maybe_unused]] First& first) {
    if constexpr (std::is_convertible_v<First*, const Tracked*>) {
      owner = static_cast<const Tracked&>(first).GetLifetime();
    }
  }
  void Register(std::coroutine_handle<> coroutine, std::shared_ptr<TaskState> outcome);

  std::shared_ptr<TaskState> state;

 private:
  static void Resume(std::uint64_t id);
  void Conclude();

  std::uint64_t id = 0;
  std::coroutine_handle<> handle;
  std::optional<Lifetime> owner;
  std::exception_ptr failure;
};

template <class T>
struct TaskReturn : TaskFrame {
  void return_value(T value) { static_cast<TaskStateOf<T>&>(*state).value.emplace(std::move(value)); }
};

template <>
struct TaskReturn<void> : TaskFrame {
  void return_void() {}
};

}  // namespace engine::detail
