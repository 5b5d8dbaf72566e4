#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/tasks/cancellation.h"
#include "engine/core/tasks/task_state.h"

namespace engine {

/// What all tasks have in common, whatever their result. Any thread may ask; the main thread sees what another
/// thread finishes from the pump after it, so that a game polls the same answers in the same frames however fast the
/// other threads are.
class AnyTask {
 public:
  /// False for a default-constructed task, which stands for no work: it is neither running nor done.
  bool IsValid() const { return state != nullptr; }
  bool IsRunning() const { return state && !state->IsDoneHere(); }
  /// It has succeeded, failed or been cancelled.
  bool IsDone() const { return state && state->IsDoneHere(); }
  bool Succeeded() const { return IsDone() && state->Succeeded(); }
  bool IsCancelled() const { return IsDone() && state->IsCancelled(); }
  /// The exception that it ended with, or null. Whoever asks takes over reporting it.
  std::exception_ptr Failure() const { return State().ObserveFailure(); }
  /// Keeps its failure out of the log although nobody awaits it.
  void IgnoreFailure() const { State().IgnoreFailure(); }

  /// For building waits out of other waits.
  detail::TaskState& State() const;

 protected:
  std::shared_ptr<detail::TaskState> state;
};

/// A handle to work that ends later, and the return type of a coroutine that does such work.
///
/// The coroutine starts at once and runs on whether or not a handle is kept. Any number of tasks may `co_await` it;
/// each gets a copy of the result, or its exception. One that had to wait goes on where it was: on the main thread,
/// through the queue, or else on the pool. A failure that nobody saw is logged when the last handle goes.
///
/// A member coroutine of a `Tracked` ends with its object: it is cancelled instead of resumed. Any other must keep
/// its object alive itself. Take arguments by value. GCC 12 destroys lambdas and braced temporaries inside a `co_await`
/// expression twice, and mishandles `co_await` within `?:`, `&&` and `||`: give such things a name first.
template <class T = void>
class Task : public AnyTask {
 public:
  using ResultType = T;

  struct promise_type : detail::TaskReturn<T> {
    promise_type() = default;
    template <class First, class... Rest>
    explicit promise_type(First& first, Rest&...) {
      this->AdoptOwner(first);
    }

    Task get_return_object() {
      Task task = Pending();
      this->Register(std::coroutine_handle<promise_type>::from_promise(*this), task.state);
      return task;
    }
  };

  struct Awaiter;
  Awaiter operator co_await() const { return Awaiter(*this, false); }
  /// `co_await task.Taken()` is `co_await task` with the result of `Take`.
  Awaiter Taken() const { return Awaiter(*this, true); }

  /// Blocks until the task is done, then returns its result or throws its exception. A result that cannot be copied
  /// is moved out. The main thread must not block on a task that needs the main thread or a simulated clock.
  T Get() const {
    if constexpr (std::is_void_v<T> || std::is_copy_constructible_v<T>) {
      return Finished();
    } else {
      return std::move(Finished());
    }
  }

  /// `Get` that moves the result out instead of copying it, for the one reader of a large result. A later `Get` or
  /// `Take` throws `std::logic_error`.
  T Take() const {
    if constexpr (std::is_void_v<T>) {
      Finished();
    } else {
      T result = std::move(Finished());
      Value().reset();
      return result;
    }
  }

 private:
  template <class>
  friend class CompletionSource;

  static Task Pending() {
    Task task;
    task.state = std::make_shared<detail::TaskStateOf<T>>();
    return task;
  }

  auto& Value() const { return static_cast<detail::TaskStateOf<T>&>(*state).value; }
  /// Waits, and then throws the task's exception or gives its stored result.
  decltype(auto) Finished() const {
    State().Wait();
    if (const std::exception_ptr failure = Failure()) std::rethrow_exception(failure);
    if constexpr (!std::is_void_v<T>) {
      if (!Value()) throw std::logic_error("The result of the task has been taken.");
      return *Value();
    }
  }
};

namespace detail {
void ResumeWhenDone(AnyTask task, std::uint64_t frame);

struct ThreadSwitch {
  ResumeOn where;

  bool await_ready() const { return where == ResumeOn::kMainThread && where == CurrentKindOfThread(); }
  template <std::derived_from<TaskFrame> Promise>
  void await_suspend(std::coroutine_handle<Promise> coroutine) const {
    TaskFrame::QueueResume(coroutine.promise().Id(), where);
  }
  void await_resume() const {}
};
}  // namespace detail

template <class T>
struct Task<T>::Awaiter {
  Awaiter(Task task, bool takes) : task(std::move(task)), takes(takes) {}

  bool await_ready() const { return task.State().IsDoneHere(); }
  template <std::derived_from<detail::TaskFrame> Promise>
  void await_suspend(std::coroutine_handle<Promise> coroutine) const {
    detail::ResumeWhenDone(task, coroutine.promise().Id());
  }
  T await_resume() const { return takes ? task.Take() : task.Get(); }

  Task task;
  bool takes;
};

/// A task that is completed by hand, from any thread. The first completion wins, and the others return false.
/// Copies share one task. Those who wait never run inside the completing call.
template <class T = void>
class CompletionSource {
 public:
  Task<T> GetTask() const { return task; }

  bool TrySetResult(detail::TaskValue<T> value) const {
    const Task<T> kept = task;
    if (!kept.State().Claim()) return false;
    kept.Value().emplace(std::move(value));
    kept.State().Finish();
    return true;
  }
  bool TrySetResult() const requires std::is_void_v<T> { return TrySetResult({}); }
  bool TrySetFailure(std::exception_ptr failure) const { return GetTask().State().TryFail(std::move(failure)); }
  bool TrySetCancelled() const { return GetTask().State().TryCancel(); }
  /// Lets `token` cancel the task.
  void CancelOn(const CancellationToken& token) const { task.State().CancelOn(token); }

 private:
  Task<T> task = Task<T>::Pending();
};

/// `co_await ToPool()` goes on as a new job of the pool.
inline detail::ThreadSwitch ToPool() { return {detail::ResumeOn::kPool}; }
/// `co_await ToMainThread()` goes on on the main thread; at once if it is there already.
inline detail::ThreadSwitch ToMainThread() { return {detail::ResumeOn::kMainThread}; }
/// `co_await NextPump()` goes on on the main thread, in the next frame.
inline detail::ThreadSwitch NextPump() { return {detail::ResumeOn::kNextFrame}; }

Task<> CompletedTask();

template <class T>
Task<T> CompletedTask(T value) {
  const CompletionSource<T> source;
  source.TrySetResult(std::move(value));
  return source.GetTask();
}

/// Calls `function` on the pool. If it returns a task, the result is that task's.
template <class Function, class Result = std::invoke_result_t<Function&>>
requires(!std::derived_from<Result, AnyTask>) Task<Result> RunOnPool(Function function) {
  co_await ToPool();
  co_return function();
}

template <class Function, std::derived_from<AnyTask> Result = std::invoke_result_t<Function&>>
Result RunOnPool(Function function) {
  co_await ToPool();
  const Result inner = function();
  co_return co_await inner;
}

/// Ends after a span of `Clock::RealTime`, or with `OperationCancelled`. It holds no thread, and never ends at once
/// unless cancelled.
Task<> Delay(TimeSpan duration, CancellationToken token = {});
Task<> DelaySeconds(double seconds, CancellationToken token = {});

/// Ends when the first of two is done, in whatever way, with 0 or 1 for which. The other runs on.
Task<int> WhenAny(const AnyTask& first, const AnyTask& second);

/// True as soon as `task` is done, in whatever way; false when `limit` passes first. `token` cancels only the wait.
Task<bool> FinishesWithin(const AnyTask& task, TimeSpan limit, CancellationToken token = {});

/// Ends when all are done, with the exception of the first in the list that has one.
Task<> WhenAll(const std::vector<AnyTask>& tasks);

template <class T>
Task<> WhenAll(const std::vector<Task<T>>& tasks) {
  return WhenAll(std::vector<AnyTask>(tasks.begin(), tasks.end()));
}

template <std::derived_from<AnyTask>... Each>
Task<> WhenAll(const Each&... tasks) {
  return WhenAll(std::vector<AnyTask>{tasks...});
}

/// The message of an exception.
std::string FailureText(const std::exception_ptr& failure);

}  // namespace engine
