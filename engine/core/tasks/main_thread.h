#pragma once

#include <functional>

namespace engine {

/// The thread that runs the frames, and the queue through which other threads reach it.
class MainThread {
 public:
  static bool IsCurrent();

  /// Queues `work` for the next `Pump`, also when called on the main thread. Any thread.
  /// Work runs in the order of posting; an exception from it is logged.
  static void Post(std::function<void()> work);

  /// Fires the timers that are due and runs what was queued, along with the tasks that this wakes. Once a frame.
  static void Pump();
};

}  // namespace engine
