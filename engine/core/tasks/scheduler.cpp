/*
 * Runs queued work on pool threads, on the main thread and at due times, with one mutex over the
 * shared queues, timers and records of running work. Workers take pool jobs, while main work waits
 * for a pump, which moves it into a batch that the main thread alone touches. The supervisor
 * watches for stalls and fires timers on a real clock; under a simulated one they fire only from
 * the pump. Work and hooks run with the mutex released, so they may post, set timers or end
 * activities.
 */
#include "engine/core/tasks/scheduler.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/tasks/main_thread.h"

namespace engine::detail {
namespace {

using namespace std::chrono_literals;

constexpr auto kStallTime = 25ms;
constexpr double kLongestSleepSeconds = 1;
// A simulated clock sums frame times, and may fall short of a due time by a rounding error.
constexpr double kDueTolerance = 1e-7;

// Takes the work by value, so that what it holds is gone before the caller locks again.
void RunGuarded(Scheduler::Work work) {
  try {
    work();
  } catch (const std::exception& failure) {
    Log::Error("Queued work failed: {}", failure.what());
  }
}

}  // namespace

Scheduler& Scheduler::Instance() { return Global<Scheduler>(); }

Scheduler* Scheduler::Find() { return GlobalScope::Exists() ? &Instance() : nullptr; }

Scheduler::~Scheduler() { Stop(); }

// Only opens the queues; threads begin with the first pool work or timer.
void Scheduler::Start() {
  Lock lock(mutex);
  stopped = false;
}

void Scheduler::Stop() {
  Lock lock(mutex);
  stopped = true;
  lock.unlock();
  workQueued.notify_all();
  supervisorNeeded.notify_all();
  // The supervisor goes first because it adds workers: once it has ended, the list can no longer
  // grow while it is being joined.
  if (supervisor.joinable()) supervisor.join();
  for (std::thread& worker : std::exchange(workers, {})) worker.join();

  lock.lock();
  // Taken out of the member, so that another stop, such as the destructor's, does not run the
  // hooks again.
  const auto hooks = std::exchange(stopHooks, {});
  // Destroyed after the lock is released: what work holds may call back in.
  const std::tuple dropped(std::exchange(mainQueue, {}), std::exchange(poolQueue, {}), std::exchange(timers, {}));
  lock.unlock();
  for (const Work& hook : hooks) hook();
}

bool Scheduler::IsStopped() {
  Lock lock(mutex);
  return stopped;
}

void Scheduler::AtStop(Work stop) {
  Lock lock(mutex);
  stopHooks.push_back(std::move(stop));
}

void Scheduler::PostToPool(Work work) {
  Lock lock(mutex);
  if (stopped) return;
  StartThreads();
  if (poolQueue.empty()) {
    // Without this, the time that the pool spent idle would count as a stall, and a worker would
    // be added too early.
    lastPoolProgress = MachineClock::now();
    supervisorNeeded.notify_one();
  }
  poolQueue.push_back(std::move(work));
  workQueued.notify_one();
}

void Scheduler::PostToMain(Work work) {
  Lock lock(mutex);
  if (!stopped) mainQueue.push_back(std::move(work));
}

void Scheduler::ContinueOnMain(Work work) {
  // The order matters: `pumping` and `batch` have no lock, so other threads must not get as far as
  // reading them.
  if (MainThread::IsCurrent() && pumping) {
    batch.push_back(std::move(work));
  } else {
    PostToMain(std::move(work));
  }
}

void Scheduler::Pump() {
  Lock lock(mutex);
  pumps.fetch_add(1, std::memory_order_acq_rel);
  // Timers fire before the queue is collected, so main work that they post still runs in this
  // pump.
  FireDueTimers(lock);
  // Appends, because a pump called from within work finds the rest of the outer batch here and
  // finishes it too.
  std::ranges::move(mainQueue, std::back_inserter(batch));
  mainQueue.clear();
  lock.unlock();

  const bool wasPumping = std::exchange(pumping, true);
  while (!batch.empty()) {
    Work work = std::move(batch.front());
    batch.pop_front();
    RunGuarded(std::move(work));
  }
  pumping = wasPumping;
}

bool Scheduler::HasMainWork() {
  Lock lock(mutex);
  return !mainQueue.empty();
}

Scheduler::TimerKey Scheduler::AddTimer(double seconds, Work work) {
  const double due = Clock::RealTime() + std::max(seconds, 0.0);
  Lock lock(mutex);
  // The id keeps timers with equal due times apart, and fires them in order of creation.
  const TimerKey key(due, ++lastId);
  if (stopped) return key;
  StartThreads();
  timers.emplace(key, std::move(work));
  // Only a new earliest timer shortens the supervisor's sleep; for a later one it wakes in time
  // anyway.
  if (timers.begin()->first == key) supervisorNeeded.notify_one();
  return key;
}

void Scheduler::RemoveTimer(TimerKey key) {
  Lock lock(mutex);
  const auto removed = timers.extract(key);
  lock.unlock();
}

std::uint64_t Scheduler::BeginActivity() {
  Lock lock(mutex);
  return Add(activityStarts);
}

void Scheduler::EndActivity(std::uint64_t id) {
  Lock lock(mutex);
  activityStarts.erase(id);
  activityEnded.notify_all();
}

void Scheduler::WriteOffActivities() {
  Lock lock(mutex);
  // An activity that ends after this erases an id that is no longer there, which does nothing.
  activityStarts.clear();
  activityEnded.notify_all();
}

void Scheduler::WaitUntilIdle(MachineClock::duration patience, MachineClock::time_point deadline) {
  Lock lock(mutex);
  while (!poolQueue.empty() || !jobStarts.empty() || !activityStarts.empty()) {
    const auto now = MachineClock::now();
    const auto isRecent = [&](const Starts& starts) {
      // Ids rise, so the last entry is the newest. With a patience of 2 s, jobs begun 5 s and 1 s
      // ago still count as recent; once the newest is 2 s old, they no longer hold up the wait.
      return !starts.empty() && now - starts.rbegin()->second < patience;
    };
    if (now >= deadline || (poolQueue.empty() && !isRecent(jobStarts) && !isRecent(activityStarts))) return;
    // Wakes regularly as well, since no notification comes when patience or the deadline runs out.
    activityEnded.wait_for(lock, kStallTime);
  }
}

void Scheduler::StartThreads() {
  if (supervisor.joinable()) return;
  workers.emplace_back(&Scheduler::RunWorker, this);
  supervisor = std::thread(&Scheduler::Supervise, this);
}

void Scheduler::RunWorker() {
  Lock lock(mutex);
  while (true) {
    workQueued.wait(lock, [this] { return stopped || !poolQueue.empty(); });
    if (stopped) return;
    Work work = std::move(poolQueue.front());
    poolQueue.pop_front();
    lastPoolProgress = MachineClock::now();
    const std::uint64_t job = Add(jobStarts);
    lock.unlock();

    RunGuarded(std::move(work));

    lock.lock();
    jobStarts.erase(job);
    activityEnded.notify_all();
  }
}

void Scheduler::Supervise() {
  Lock lock(mutex);
  while (true) {
    if (!Clock::IsSimulated()) FireDueTimers(lock);
    // Checked after the timers, as the lock was open while they ran and a stop may have come in
    // between.
    if (stopped) return;

    std::chrono::duration<double> sleep(kLongestSleepSeconds);
    if (!poolQueue.empty()) {
      sleep = kStallTime;
      // Stalled means that every worker is busy and none has taken a job for 25 ms. With one
      // worker blocked, 1 == 1 adds a second; until that one is busy too, 1 != 2 adds no third.
      const bool stalled = jobStarts.size() == workers.size() && MachineClock::now() - lastPoolProgress >= kStallTime;
      if (stalled) workers.emplace_back(&Scheduler::RunWorker, this);
    }
    if (!timers.empty() && !Clock::IsSimulated()) {
      sleep = std::min(sleep, decltype(sleep)(timers.begin()->first.first - Clock::RealTime()));
    }
    supervisorNeeded.wait_for(lock, sleep);
  }
}

void Scheduler::FireDueTimers(Lock& lock) {
  const double now = Clock::RealTime() + kDueTolerance;
  // A timer that a fired one sets waits for the next round, even when it is due at once.
  const std::uint64_t newestId = lastId;
  while (!timers.empty() && timers.begin()->first.first <= now && timers.begin()->first.second <= newestId) {
    // Removed before it runs, so the loop looks afresh at whatever the map holds once the lock is
    // back.
    Work work = std::move(timers.extract(timers.begin()).mapped());
    lock.unlock();
    RunGuarded(std::move(work));
    lock.lock();
  }
}

// The caller holds the mutex. Timers draw on the same counter.
std::uint64_t Scheduler::Add(Starts& starts) {
  starts.emplace(++lastId, MachineClock::now());
  return lastId;
}

}  // namespace engine::detail
