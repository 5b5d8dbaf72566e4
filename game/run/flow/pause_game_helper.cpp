#include "game/run/flow/pause_game_helper.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace game {

void PauseGameHelper::PauseGame(bool pause, const engine::Component* pauseSource) {
  if (!m_isPaused) {
    if (!pause) return;
    m_isPaused = true;
    m_pauseSource = pauseSource;
    engine::Clock::SetTimeScale(0);
  } else if (m_pauseSource.Get() != pauseSource) {
    engine::Log::Warning("[WARNING] Game is already paused by: {}",
                         m_pauseSource ? m_pauseSource->GetObject().Name() : "");
  } else if (!pause) {
    ForceUnpauseGame();
  }
}

void PauseGameHelper::ForceUnpauseGame() {
  m_isPaused = false;
  m_pauseSource = nullptr;
  engine::Clock::SetTimeScale(1);
}

}  // namespace game
