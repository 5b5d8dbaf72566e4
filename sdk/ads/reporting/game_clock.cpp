#include "sdk/ads/reporting/game_clock.h"

#include "engine/core/application.h"
#include "engine/core/clock.h"

namespace sdk::ads {

void GameClock::Init() { engine::Application::OnPause().Subscribe(engine::Process(), HandleApplicationPause); }

float GameClock::UnpausedUnscaledTime() { return static_cast<float>(engine::Clock::RealTime() - BackgroundTime()); }

void GameClock::HandleApplicationPause(bool pauseStatus) {
  if (pauseStatus) {
    _lastPauseTimestamp = engine::Clock::RealTime();
    _isPausedCalled = true;
  } else if (_isPausedCalled) {
    backgroundTime += engine::Clock::RealTime() - _lastPauseTimestamp;
  }
}

}  // namespace sdk::ads
