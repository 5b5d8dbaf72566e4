#pragma once

#include "engine/core/ref.h"

namespace engine {
class Component;
}  // namespace engine

namespace game {

/// A pause that only its source can end. The run's own pause is `SpeedManager`'s.
class PauseGameHelper {
 public:
  static void OnInitialize() { ForceUnpauseGame(); }

  static bool IsPaused() { return m_isPaused; }
  /// While another source has paused the game, this logs a warning and changes nothing.
  static void PauseGame(bool pause, const engine::Component* pauseSource);
  static void ForceUnpauseGame();

 private:
  static inline bool m_isPaused = false;
  static inline engine::Ref<const engine::Component> m_pauseSource;
};

}  // namespace game
