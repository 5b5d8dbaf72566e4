#include "sdk/ads/reporting/game_clock.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "sdk/ads/mediation/application_events.h"

namespace sdk::ads {
namespace {

struct GameClockState {
  double BackgroundTime = 0;
  /// Real time when the app last went to the background.
  double _lastPauseTimestamp = 0;
  /// A pause was seen; never reset.
  bool _isPausedCalled = false;
  bool isListening = false;
};

GameClockState& State() { return engine::Global<GameClockState>(); }

}  // namespace

void GameClock::Init() {
  if (std::exchange(State().isListening, true)) return;
  ApplicationEvents::ApplicationPaused().Subscribe(engine::Process(), &HandleApplicationPause);
}

// The engine's real time is the one that runs on in the background: frame time counts a long absence as one short
// frame.
float GameClock::UnpausedUnscaledTime() { return static_cast<float>(engine::Clock::RealTime() - BackgroundTime()); }

double GameClock::BackgroundTime() { return State().BackgroundTime; }

void GameClock::HandleApplicationPause(bool pauseStatus) {
  GameClockState& state = State();
  if (pauseStatus) {
    state._lastPauseTimestamp = engine::Clock::RealTime();
    state._isPausedCalled = true;
  } else if (state._isPausedCalled) {
    state.BackgroundTime += std::max(engine::Clock::RealTime() - state._lastPauseTimestamp, 0.0);
  }
}

}  // namespace sdk::ads
