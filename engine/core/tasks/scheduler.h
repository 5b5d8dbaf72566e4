#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine::detail {

/// The queues, timers and threads behind this folder's public classes.
///
/// The pool starts with one worker, which keeps background work in a repeatable order. A supervisor thread adds another
/// whenever queued work stands still, so blocking jobs cannot starve the rest; it also fires the timers of a real
/// clock.
class Scheduler {
 public:
  using Work = std::function<void()>;
  /// The due time, then the order of creation.
  using TimerKey = std::pair<double, std::uint64_t>;
  /// Patience with other threads and machines is never simulated.
  using MachineClock = std::chrono::steady_clock;

  /// The one of the app that runs.
  static Scheduler& Instance();
  /// Null outside any app, as for a timer that a static object holds to the end.
  static Scheduler* Find();

  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  /// Stops the threads, like `Stop`.
  ~Scheduler();

  void Start();
  /// Joins the threads and drops all queued work.
  void Stop();
  bool IsStopped();
  void AtStop(Work stop);

  void PostToPool(Work work);
  void PostToMain(Work work);
  /// Joins the running pump, if the main thread calls it from one, so that nested tasks unwind within a frame.
  void ContinueOnMain(Work work);
  void Pump();
  bool HasMainWork();
  /// How many pumps have begun. Any thread.
  std::uint64_t Pumps() const { return pumps.load(std::memory_order_acquire); }

  TimerKey AddTimer(double seconds, Work work);
  void RemoveTimer(TimerKey key);

  std::uint64_t BeginActivity();
  void EndActivity(std::uint64_t id);
  void WriteOffActivities();
  void WaitUntilIdle(MachineClock::duration patience, MachineClock::time_point deadline);

 private:
  using Lock = std::unique_lock<std::mutex>;
  /// When each piece of work in flight began, oldest first.
  using Starts = std::map<std::uint64_t, MachineClock::time_point>;

  void StartThreads();
  void RunWorker();
  void Supervise();
  void FireDueTimers(Lock& lock);
  std::uint64_t Add(Starts& starts);

  std::atomic<std::uint64_t> pumps = 0;
  std::mutex mutex;
  std::condition_variable workQueued, supervisorNeeded, activityEnded;
  bool stopped = false;
  std::uint64_t lastId = 0;

  std::deque<Work> mainQueue, poolQueue;
  std::map<TimerKey, Work> timers;
  Starts jobStarts, activityStarts;
  std::vector<Work> stopHooks;

  std::thread supervisor;
  std::vector<std::thread> workers;
  MachineClock::time_point lastPoolProgress;

  /// What the running pump has yet to do. Main thread only.
  std::deque<Work> batch;
  bool pumping = false;
};

}  // namespace engine::detail
