#pragma once

namespace sdk::ads {

/// Play time in this app, without the time in the background. Main thread only.
class GameClock {
 public:
  /// Called once, after the first scene is loaded; again changes nothing.
  static void Init();

  /// Seconds since start-up, whatever the time scale, less the time in the background.
  static float UnpausedUnscaledTime();
  /// The seconds spent in the background since the app started. It only grows.
  static double BackgroundTime();

  /// Hears `ApplicationEvents::ApplicationPaused`. A return without a pause before it, as when the app starts, adds
  /// nothing.
  static void HandleApplicationPause(bool pauseStatus);
};

}  // namespace sdk::ads
