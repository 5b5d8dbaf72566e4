/*
 * Starts and stops background work, mostly by passing calls on to the one `Scheduler`. `Start`
 * makes the calling thread the main one and must be called again before work can follow a
 * `Shutdown`. `Shutdown` asks work to end, pumps for a while, then stops the threads and destroys
 * the frames left over.
 */
#include "engine/core/tasks/tasks.h"

#include <atomic>

#include "engine/core/global.h"
#include "engine/core/tasks/cancellation.h"
#include "engine/core/tasks/main_thread.h"
#include "engine/core/tasks/scheduler.h"
#include "engine/core/tasks/task.h"

namespace engine {
namespace {

using detail::Scheduler;

constexpr std::chrono::milliseconds kShutdownGrace(500);

/// The thread that started the work of the app that runs; until then, the one that asks first.
struct MainThreadId {
  std::atomic<std::thread::id> id = std::this_thread::get_id();
};

/// Replaced when work starts again after a shutdown.
class ExitSource {
 public:
  static ExitSource& Instance() { return Global<ExitSource>(); }

  // Returns a copy, so that `Shutdown` cancels without holding the lock, which a callback that
  // asks for `ExitToken` would need.
  CancellationSource Get() {
    std::lock_guard lock(mutex);
    return source;
  }

  void RenewIfFired() {
    std::lock_guard lock(mutex);
    if (source.IsCancelled()) source = CancellationSource();
  }

 private:
  std::mutex mutex;
  CancellationSource source;
};

void LetRunningWorkEnd(Scheduler& scheduler) {
  const auto deadline = Scheduler::MachineClock::now() + kShutdownGrace;
  // A task that polls every frame always has more to do.
  constexpr int kMaxRounds = 16;
  for (int round = 0; round < kMaxRounds && Scheduler::MachineClock::now() < deadline; ++round) {
    scheduler.Pump();
    scheduler.WaitUntilIdle(kShutdownGrace, deadline);
    // Asked after the wait, because the pool may have queued more main work meanwhile; that takes
    // another round.
    if (!scheduler.HasMainWork()) return;
  }
}

}  // namespace

bool MainThread::IsCurrent() { return std::this_thread::get_id() == Global<MainThreadId>().id.load(); }

void MainThread::Post(std::function<void()> work) { Scheduler::Instance().PostToMain(std::move(work)); }

void MainThread::Pump() { Scheduler::Instance().Pump(); }

CancellationToken ExitToken() { return ExitSource::Instance().Get().Token(); }

void Tasks::Start() {
  Global<MainThreadId>().id = std::this_thread::get_id();
  // Renewed before the scheduler starts, so that new work does not get a token that has already
  // fired.
  ExitSource::Instance().RenewIfFired();
  Scheduler::Instance().Start();
}

void Tasks::WaitUntilIdle(TimeSpan patience) {
  // The division drops any part of a millisecond.
  const std::chrono::milliseconds limit(patience.Ticks() / TimeSpan::kTicksPerMillisecond);
  Scheduler::Instance().WaitUntilIdle(limit, Scheduler::MachineClock::now() + limit);
}

void Tasks::Shutdown() {
  ExitSource::Instance().Get().Cancel();
  LetRunningWorkEnd(Scheduler::Instance());
  // Must come before `DestroyAll`, which allows no running frame.
  Scheduler::Instance().Stop();
  detail::TaskFrame::DestroyAll();
}

void Tasks::AtShutdown(std::function<void()> stop) { Scheduler::Instance().AtStop(std::move(stop)); }

Activity::Activity() : id(Scheduler::Instance().BeginActivity()) {}

void Activity::WriteOffAll() { Scheduler::Instance().WriteOffActivities(); }

Activity::~Activity() {
  if (Scheduler* const scheduler = Scheduler::Find()) scheduler->EndActivity(id);
}

}  // namespace engine
