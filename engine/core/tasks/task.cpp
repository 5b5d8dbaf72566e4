/*
 * Builds waits out of other waits: delays, time limits, the first of two and the end of all. Each
 * makes a completion source and lets callbacks on the awaited tasks, a timer or a token compete to
 * complete it, the first one winning. No thread blocks meanwhile, and the sources live on in the
 * callbacks that capture them.
 */
#include "engine/core/tasks/task.h"

#include <algorithm>

#include "engine/core/tasks/timer.h"

namespace engine {
namespace {

template <class T>
Task<T> CompleteAfter(const CompletionSource<T>& source, TimeSpan delay, detail::TaskValue<T> value,
                      const CancellationToken& token) {
  source.CancelOn(token);
  const Task<T> task = source.GetTask();
  // The callback holds the source and through it the task, so the wait goes on even if the caller
  // drops its handle.
  task.State().KeepUntilDone(std::make_shared<Timer>(delay, [source, value] { source.TrySetResult(value); }));
  return task;
}

/// Collects the outcomes of `WhenAll`.
class Gathering {
 public:
  explicit Gathering(std::size_t count) : failures(count), remaining(count) {}

  Task<> GetTask() const { return source.GetTask(); }

  void Add(std::size_t index, std::exception_ptr failure) {
    // Each task writes only its own element, so no lock is needed; whoever brings the count to
    // zero reads them all.
    failures[index] = std::move(failure);
    if (--remaining > 0) return;
    // Keeps the order of the list, not of time: from {null, B, C} the result is B, even if C
    // failed earlier.
    std::erase(failures, nullptr);
    failures.empty() ? source.TrySetResult() : source.TrySetFailure(failures.front());
  }

 private:
  CompletionSource<> source;
  std::vector<std::exception_ptr> failures;
  std::atomic<std::size_t> remaining;
};

}  // namespace

detail::TaskState& AnyTask::State() const {
  if (!state) throw std::logic_error("The task stands for no work.");
  return *state;
}

void detail::ResumeWhenDone(AnyTask task, std::uint64_t frame) {
  // The kind of thread is noted now, as the callback may run on whichever thread completes the
  // task.
  task.State().OnDone([frame, where = CurrentKindOfThread()](TaskState& done) {
    // Heard at once on the main thread, of what another thread has just finished: see `IsDoneHere`.
    const bool isFresh = where == ResumeOn::kMainThread && !done.IsDoneHere();
    TaskFrame::QueueResume(frame, isFresh ? ResumeOn::kNextFrame : where);
  });
}

Task<> CompletedTask() {
  const CompletionSource<> source;
  source.TrySetResult();
  return source.GetTask();
}

Task<> Delay(TimeSpan duration, CancellationToken token) {
  return CompleteAfter(CompletionSource<>(), duration, {}, token);
}

Task<> DelaySeconds(double seconds, CancellationToken token) {
  return Delay(TimeSpan::FromSeconds(seconds), std::move(token));
}

Task<int> WhenAny(const AnyTask& first, const AnyTask& second) {
  const CompletionSource<int> source;
  first.State().OnDone([source](detail::TaskState&) { source.TrySetResult(0); });
  // Whichever task ends second finds the result already set, and its call changes nothing.
  second.State().OnDone([source](detail::TaskState&) { source.TrySetResult(1); });
  return source.GetTask();
}

Task<bool> FinishesWithin(const AnyTask& task, TimeSpan limit, CancellationToken token) {
  const CompletionSource<bool> source;
  task.State().OnDone([source](detail::TaskState&) { source.TrySetResult(true); });
  // The token reaches only the new source, so cancelling leaves `task` running.
  return CompleteAfter(source, limit, false, token);
}

Task<> WhenAll(const std::vector<AnyTask>& tasks) {
  // With no tasks, no callback would ever bring the count to zero.
  if (tasks.empty()) return CompletedTask();
  const auto gathering = std::make_shared<Gathering>(tasks.size());
  for (std::size_t index = 0; index < tasks.size(); ++index) {
    tasks[index].State().OnDone(
        [gathering, index](detail::TaskState& state) { gathering->Add(index, state.ObserveFailure()); });
  }
  return gathering->GetTask();
}

std::string FailureText(const std::exception_ptr& failure) {
  if (!failure) return {};
  try {
    // An `exception_ptr` shows its message only when thrown and caught again.
    std::rethrow_exception(failure);
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "unknown failure";
  }
}

}  // namespace engine
