#pragma once

namespace sdk::ads {

/// Play time in this process, without the time in the background. Main thread only.
class GameClock {
 public:
  /// Called once, at start-up.
  static void Init();

  /// Seconds, whatever the time scale.
  static float UnpausedUnscaledTime();
  static double BackgroundTime() { return backgroundTime; }

 private:
  static void HandleApplicationPause(bool pauseStatus);

  static inline double backgroundTime = 0;
  static inline double _lastPauseTimestamp = 0;
  static inline bool _isPausedCalled = false;
};

}  // namespace sdk::ads
