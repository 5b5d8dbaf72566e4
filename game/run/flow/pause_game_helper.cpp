/*
 * Keeps one global record of who paused the game and turns it into a single hold on the run's
 * `SpeedManager`. The first source to pause becomes the owner, and later calls are compared with
 * it. The speed manager decides when time really moves again, since others may hold their own
 * pauses there.
 */
#include "game/run/flow/pause_game_helper.h"

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "game/game_references.h"
#include "game/run/flow/speed_manager.h"

namespace game {
namespace {

struct PauseGameState {
  bool m_isPaused = false;
  engine::Ref<const engine::Component> m_pauseSource;
  /// The speed manager that holds the pause, and the name under which it holds it. The source's own death does not
  /// end the pause: only the source or `ForceUnpauseGame` does.
  engine::Ref<SpeedManager> heldBy;
  // Serves only as an identity: its address is passed to both `PauseFor` and `UnPauseFor`, so the
  // release matches the hold.
  engine::Tracked hold;
};

PauseGameState& State() { return engine::Global<PauseGameState>(); }

SpeedManager* RunSpeedManager() {
  const engine::Ref<GameReferences> references = GameReferences::Instance();
  return references ? references->speedManager.Get() : nullptr;
}

}  // namespace

void PauseGameHelper::OnInitialize() {
  ForceUnpauseGame();
  engine::Clock::SetTimeScale(1);
}

bool PauseGameHelper::IsPaused() { return State().m_isPaused; }

void PauseGameHelper::PauseGame(bool pause, const engine::Component* pauseSource) {
  PauseGameState& state = State();
  if (!state.m_isPaused) {
    if (!pause) return;
    SpeedManager* const speedManager = RunSpeedManager();
    if (!speedManager) {
      engine::Log::Warning("[WARNING] There is no game to pause.");
      return;
    }
    // The record is filled in before `PauseFor`, which raises `OnPauseGame`, so a listener that
    // asks `IsPaused` gets true.
    state.m_isPaused = true;
    state.m_pauseSource = pauseSource;
    state.heldBy = speedManager;
    speedManager->PauseFor(&state.hold);
  } else if (state.m_pauseSource.Get() != pauseSource) {
    // This also meets an unpause from a source that is not the owner. A repeated pause by the
    // owner falls through all branches and does nothing.
    engine::Log::Warning("[WARNING] Game is already paused by: {}",
                         state.m_pauseSource ? state.m_pauseSource->GetObject().Name() : "");
  } else if (!pause) {
    ForceUnpauseGame();
  }
}

void PauseGameHelper::ForceUnpauseGame() {
  PauseGameState& state = State();
  state.m_isPaused = false;
  state.m_pauseSource = nullptr;
  // `heldBy` is emptied before the release, which may raise `OnResumeGame`. With no hold recorded,
  // only the flag and the source are reset.
  if (SpeedManager* const speedManager = std::exchange(state.heldBy, nullptr)) speedManager->UnPauseFor(&state.hold);
}

}  // namespace game
