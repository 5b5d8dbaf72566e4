#pragma once

namespace engine {
class Component;
}  // namespace engine

namespace game {

/// A pause that one source holds at a time, for the game template's windows. It is a hold on the run's pause,
/// `SpeedManager::PauseFor`, so it never resumes a game that a popup or an ad still holds. Main thread only.
class PauseGameHelper {
 public:
  /// Before the first scene: not paused, and time at its normal speed.
  static void OnInitialize();

  static bool IsPaused();
  /// While another source holds the pause, this logs a warning and changes nothing. Without a run scene there is no
  /// game to pause: it warns and stays unpaused.
  static void PauseGame(bool pause, const engine::Component* pauseSource);
  /// Lets go of the pause, whoever holds it.
  static void ForceUnpauseGame();
};

}  // namespace game
