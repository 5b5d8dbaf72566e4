#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/date_time.h"

namespace engine {

/// The life cycle of all background work. Call these on the main thread, and not from inside a task.
class Tasks {
 public:
  static constexpr TimeSpan kDefaultPatience = TimeSpan::FromSeconds(5);

  /// Makes this thread the main thread, and accepts work again after a `Shutdown`.
  static void Start();

  /// Blocks until the pool has nothing to do and no `Activity` is left. What waits for the clock or for the main
  /// thread does not count, nor does what began more than `patience` ago by the machine's own clock: a silent server
  /// holds up one call, not every call.
  static void WaitUntilIdle(TimeSpan patience = kDefaultPatience);

  /// Fires the exit token, gives running work half a second to end, and joins every thread. Tasks that still wait
  /// are then destroyed where they stand, and count as cancelled. Work queued afterwards is dropped.
  static void Shutdown();

  /// `stop` runs once, during the next `Shutdown`, and must join the thread that its owner started. Any thread.
  static void AtShutdown(std::function<void()> stop);
};

/// Marks work outside the pool, such as a request on the network, as in flight for `Tasks::WaitUntilIdle`.
/// Complete the work's task first and destroy this afterwards, so that there is no idle moment in between.
class Activity {
 public:
  Activity();
  Activity(const Activity&) = delete;
  ~Activity();

  /// Stops counting those that exist now, for a test server that will leave a request unanswered. Any thread.
  static void WriteOffAll();

 private:
  std::uint64_t id;
};

}  // namespace engine
