/*
 * Keeps time as a sum of finished stretches plus the start of the running one. StartNew registers
 * each stopwatch with the source's monitor, which turns focus and pause events into Pause calls. A
 * stopwatch owns the monitor, while the monitor holds it only weakly, so the two form no ownership
 * cycle. Where both locks are needed, the monitor's is taken first.
 */
#include "sdk/foundation/app/stopwatch.h"

#include "engine/core/global.h"

#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/tasks/main_thread.h"

namespace sdk {
namespace {

class ForegroundOnlyStopwatch final : public IStopwatch {
 public:
  explicit ForegroundOnlyStopwatch(std::shared_ptr<ForegroundOnlyStopwatchMonitor> monitor)
      : monitor(std::move(monitor)) {}

  engine::TimeSpan Elapsed() const override {
    std::lock_guard lock(mutex);
    return engine::TimeSpan::FromSeconds(Seconds());
  }

  // Closes the running stretch, so the sum must be taken before runningSince changes. Started at
  // 10 s, paused at 25 s and resumed at 40 s, the stopwatch holds 15 s and a start of 40, and
  // reads 20 s at 45 s.
  void Pause(bool pause) {
    std::lock_guard lock(mutex);
    countedSeconds = Seconds();
    runningSince = pause ? std::nullopt : std::optional(engine::Clock::RealTime());
  }

 private:
  // The caller holds the mutex, since both fields must belong to the same moment.
  double Seconds() const { return countedSeconds + (runningSince ? engine::Clock::RealTime() - *runningSince : 0); }

  std::shared_ptr<ForegroundOnlyStopwatchMonitor> monitor;
  mutable std::mutex mutex;
  double countedSeconds = 0;
  std::optional<double> runningSince = engine::Clock::RealTime();
};

}  // namespace

/// Passes the app's comings and goings on to the stopwatches that are still in use.
class ForegroundOnlyStopwatchMonitor : public engine::Tracked,
                                       public std::enable_shared_from_this<ForegroundOnlyStopwatchMonitor> {
 public:
  /// Main thread. Any thread may drop the monitor, hence the weak pointer.
  void Listen() {
    const auto setForeground = [weak = weak_from_this()](bool value) {
      // This strong pointer keeps the monitor, and the mutex that SetForeground locks, alive until
      // the call returns.
      if (const auto monitor = weak.lock()) monitor->SetForeground(value);
    };
    engine::Application::OnFocus().Subscribe(this, setForeground);
    engine::Application::OnPause().Subscribe(this, [setForeground](bool paused) { setForeground(!paused); });
  }

  void Watch(std::weak_ptr<ForegroundOnlyStopwatch> stopwatch) {
    std::lock_guard lock(mutex);
    std::erase_if(stopwatches, [](const auto& watched) { return watched.expired(); });
    stopwatches.push_back(std::move(stopwatch));
  }

 private:
  void SetForeground(bool value) {
    std::lock_guard lock(mutex);
    // Focus and pause share one flag: losing the focus and then being paused stops the stopwatches
    // once.
    if (std::exchange(foreground, value) == value) return;
    for (const auto& watched : stopwatches) {
      if (const auto stopwatch = watched.lock()) stopwatch->Pause(!value);
    }
  }

  std::mutex mutex;
  std::vector<std::weak_ptr<ForegroundOnlyStopwatch>> stopwatches;
  bool foreground = true;
};

ForegroundOnlyStopwatchSource::ForegroundOnlyStopwatchSource()
    : monitor(std::make_shared<ForegroundOnlyStopwatchMonitor>()) {
  if (engine::MainThread::IsCurrent()) {
    // This cannot move into the monitor's constructor, where weak_from_this would still be empty.
    monitor->Listen();
  } else {
    engine::MainThread::Post([monitor = monitor] { monitor->Listen(); });
  }
}

ForegroundOnlyStopwatchSource& ForegroundOnlyStopwatchSource::SharedInstance() {
  struct KeptSource {
    ForegroundOnlyStopwatchSource source;
  };
  auto* const source = &engine::Global<KeptSource>().source;
  return *source;
}

std::shared_ptr<IStopwatch> ForegroundOnlyStopwatchSource::StartNew() {
  const auto stopwatch = std::make_shared<ForegroundOnlyStopwatch>(monitor);
  monitor->Watch(stopwatch);
  return stopwatch;
}

}  // namespace sdk
