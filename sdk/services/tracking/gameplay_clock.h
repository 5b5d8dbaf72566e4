#pragma once

#include <cstdint>

namespace sdk {

/// Counts the seconds that the app has spent in the foreground, over all launches. Main thread only.
class GameplayClock {
 public:
  GameplayClock() { Resume(); }

  std::int64_t TotalGameplaySeconds() const;
  /// A pause stores the total.
  void OnApplicationPause(bool paused);

 private:
  void Resume();

  std::int64_t storedSeconds = 0;
  /// The steady clock's seconds at the last resume.
  double resumedAt = 0;
};

}  // namespace sdk
