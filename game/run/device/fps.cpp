/*
 * Counts frames and their unscaled time from the start of a wave, and turns them into an average
 * when the wave completes. The average then stays until the next wave completes.
 */
#include "game/run/device/fps.h"

#include "engine/core/clock.h"
#include "game/game_references.h"
#include "game/run/combat/waves/enemy_generator.h"

namespace game {

void FPS::OnWaveStarted() {
  _timer = 0;
  _frameCount = 0;
}

void FPS::OnWaveCompleted() { _averageFps = _timer > 0 ? static_cast<float>(_frameCount) / _timer : 0; }

void FPS::OnStart() {
  EnemyGenerator* waves = References().enemyGenerator;
  waves->onWaveStarted.Subscribe(this, &FPS::OnWaveStarted);
  waves->onWaveCompleted.Subscribe(this, &FPS::OnWaveCompleted);
}

void FPS::OnUpdate() {
  // A paused frame adds neither to the count nor to the time, so the ratio is unaffected.
  if (engine::Clock::TimeScale() == 0) return;
  ++_frameCount;
  // Scaled time would distort the rate: at double speed, 60 frames in one real second would read
  // as 30.
  _timer += engine::Clock::UnscaledDeltaTime();
}

}  // namespace game
