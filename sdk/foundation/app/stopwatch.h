#pragma once

#include <memory>

#include "engine/core/date_time.h"

namespace sdk {

class ForegroundOnlyStopwatchMonitor;

/// Any thread.
class IStopwatch {
 public:
  virtual ~IStopwatch() = default;

  virtual engine::TimeSpan Elapsed() const = 0;
};

/// Makes stopwatches that stop when the app is paused or loses the focus, and go on when it is back. They keep
/// doing so after their source is gone. Any thread; nothing here waits for the main thread.
class ForegroundOnlyStopwatchSource {
 public:
  ForegroundOnlyStopwatchSource();

  static ForegroundOnlyStopwatchSource& SharedInstance();

  std::shared_ptr<IStopwatch> StartNew();

 private:
  std::shared_ptr<ForegroundOnlyStopwatchMonitor> monitor;
};

}  // namespace sdk
