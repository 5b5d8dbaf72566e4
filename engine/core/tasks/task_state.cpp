/*
 * Carries a task from its start to its outcome. A coroutine frame is listed under an id and
 * resumed through it; when it ends, `Conclude` passes the result to the shared `TaskState`, whose
 * `Finish` calls the listeners. A frame destroyed earlier cancels its state instead. The
 * scheduler's count of pumps decides when the main thread may treat a task that another thread
 * finished as done.
 */
#include "engine/core/tasks/task_state.h"

#include <condition_variable>
#include <map>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/tasks/main_thread.h"
#include "engine/core/tasks/scheduler.h"
#include "engine/core/tasks/task.h"

namespace engine::detail {
namespace {

/// Set on the main thread while a listener hears at once of a task that is done but not `IsDoneHere`.
thread_local bool hearingFresh = false;

/// Every task coroutine that exists, oldest first.
class LiveFrames {
 public:
  static LiveFrames& Instance() { return Global<LiveFrames>(); }

  std::uint64_t Add(TaskFrame* frame) {
    std::lock_guard lock(mutex);
    // Ids start at 1 and only grow, so the id of a frame that is gone finds nothing, and the last
    // key is the newest frame.
    frames.emplace(++lastId, frame);
    return lastId;
  }

  void Remove(std::uint64_t id) {
    std::lock_guard lock(mutex);
    frames.erase(id);
  }

  TaskFrame* Find(std::uint64_t id) {
    std::lock_guard lock(mutex);
    const auto found = frames.find(id);
    return found == frames.end() ? nullptr : found->second;
  }

  TaskFrame* Newest() {
    std::lock_guard lock(mutex);
    return frames.empty() ? nullptr : frames.rbegin()->second;
  }

 private:
  std::mutex mutex;
  std::map<std::uint64_t, TaskFrame*> frames;
  std::uint64_t lastId = 0;
};

bool IsCancellation(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const OperationCancelled&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

TaskState::~TaskState() {
  if (failure && !cancelled && !observed) Log::Error("A task failed and nobody awaited it: {}", FailureText(failure));
}

void TaskState::Finish(std::exception_ptr outcome) {
  cancelled = outcome && IsCancellation(outcome);
  failure = std::move(outcome);
  // Stored before `done`, so that whoever sees `done` sees this too. With 7 pumps begun it becomes
  // 8, and `IsDoneHere` refuses the main thread while 7 + 1 equals 8, until the next pump begins.
  // Without a scheduler it stays 0, which counts as done at once.
  if (hearingFresh || CurrentKindOfThread() != ResumeOn::kMainThread) {
    if (const Scheduler* const scheduler = Scheduler::Find()) finishedInPump = scheduler->Pumps() + 1;
  }
  // `done` is set and the list taken under one lock, so `OnDone` either gets its listener into
  // this list or sees `done`. The calls come after unlocking, since a listener may use `OnDone` on
  // this same task.
  std::unique_lock lock(mutex);
  done = true;
  const auto waiting = std::exchange(listeners, {});
  lock.unlock();
  for (const Listener& listener : waiting) listener(*this);
}

bool TaskState::IsDoneHere() const {
  if (!done) return false;
  const std::uint64_t pump = finishedInPump.load();
  if (pump == 0 || CurrentKindOfThread() != ResumeOn::kMainThread) return true;
  const Scheduler* const scheduler = Scheduler::Find();
  return !scheduler || scheduler->Pumps() + 1 != pump;
}

bool TaskState::TryFail(std::exception_ptr outcome) {
  if (!Claim()) return false;
  Finish(std::move(outcome));
  return true;
}

bool TaskState::TryCancel() { return !claimed && TryFail(std::make_exception_ptr(OperationCancelled())); }

void TaskState::CancelOn(const CancellationToken& token) {
  // A weak pointer, so that the token's callback does not keep alive a task that nobody else
  // holds.
  KeepUntilDone(std::make_shared<CancellationRegistration>(token.Register([target = weak_from_this()] {
    if (const auto state = target.lock()) state->TryCancel();
  })));
}

std::exception_ptr TaskState::ObserveFailure() {
  if (!done) return nullptr;
  observed = true;
  return failure;
}

void TaskState::Wait() {
  if (done) return;
  constexpr std::chrono::milliseconds kShutdownCheck(20);
  // Shared with the listener, which may still run after this call has left by the exception below.
  const auto finished = std::make_shared<std::condition_variable>();
  OnDone([finished](TaskState&) { finished->notify_all(); });
  std::unique_lock lock(mutex);
  while (!finished->wait_for(lock, kShutdownCheck, [this] { return IsDone(); })) {
    if (Scheduler::Instance().IsStopped()) throw OperationCancelled();
  }
}

void TaskState::OnDone(Listener listener) {
  std::unique_lock lock(mutex);
  if (!done) return listeners.push_back(std::move(listener));
  lock.unlock();
  // What the listener finishes on the main thread is as new as this task.
  const bool wasHearingFresh = std::exchange(hearingFresh, hearingFresh || !IsDoneHere());
  listener(*this);
  hearingFresh = wasHearingFresh;
}

void TaskState::KeepUntilDone(std::shared_ptr<void> resource) {
  // The listener does nothing but own the resource, which goes when `Finish` drops its list, or at
  // once if the task is done.
  OnDone([resource = std::move(resource)](TaskState&) {});
}

ResumeOn CurrentKindOfThread() { return MainThread::IsCurrent() ? ResumeOn::kMainThread : ResumeOn::kPool; }

TaskFrame::~TaskFrame() {
  // A frame that outlives its app, as one that a static object holds, has no list to leave.
  if (GlobalScope::Exists()) LiveFrames::Instance().Remove(id);
  // After `Conclude` the state has been moved out; one still here belongs to a frame destroyed
  // before its end.
  if (state) state->TryCancel();
}

void TaskFrame::Register(std::coroutine_handle<> coroutine, std::shared_ptr<TaskState> outcome) {
  handle = coroutine;
  state = std::move(outcome);
  id = LiveFrames::Instance().Add(this);
}

void TaskFrame::QueueResume(std::uint64_t id, ResumeOn where) {
  const auto resume = [id] { Resume(id); };
  switch (where) {
    case ResumeOn::kPool:
      return Scheduler::Instance().PostToPool(resume);
    case ResumeOn::kMainThread:
      return Scheduler::Instance().ContinueOnMain(resume);
    case ResumeOn::kNextFrame:
      return Scheduler::Instance().PostToMain(resume);
  }
}

void TaskFrame::Resume(std::uint64_t id) {
  const TaskFrame* frame = LiveFrames::Instance().Find(id);
  if (!frame) return;
  // With its owner gone the body must not go on; destroying the frame cancels the task through the
  // destructor.
  if (frame->owner && !frame->owner->IsAlive()) {
    frame->handle.destroy();
  } else {
    frame->handle.resume();
  }
}

// Newest first, since a task may refer to the locals of the one that started it.
void TaskFrame::DestroyAll() {
  while (const TaskFrame* frame = LiveFrames::Instance().Newest()) frame->handle.destroy();
}

void TaskFrame::Conclude() {
  // Destroying the handle destroys this object too, so both members move to locals first. The
  // emptied `state` also keeps the destructor from cancelling a task that has ended.
  const std::shared_ptr<TaskState> outcome = std::move(state);
  std::exception_ptr result = std::move(failure);
  handle.destroy();
  outcome->Claim();
  outcome->Finish(std::move(result));
}

}  // namespace engine::detail
