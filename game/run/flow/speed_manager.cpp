/*
 * Drives the global time scale from three sides: the base speed, a timed speed-up after a tap, and
 * a list of pause holders. A tap resets a timer that one routine counts up, and the base speed
 * returns when it runs out. A pause stops that routine and sets the scale to 0 until the last
 * holder lets go. A scale of 0 is thus read as "paused" when the base speed changes.
 */
#include "game/run/flow/speed_manager.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "game/run/board/play_area_interraction.h"
#include "game/run/board/toy_manager.h"
#include "game/run/device/haptic_manager.h"
#include "sdk/core/scene/state_machine/state_machine_description.h"

namespace game {

using engine::Clock;

void SpeedManager::Describe(engine::Type<SpeedManager>& type) {
  type.Field("stateMachineDescription", &SpeedManager::stateMachineDescription);
  type.Field("inGameState", &SpeedManager::inGameState);
  type.Field("boostDuration", &SpeedManager::boostDuration);
  type.Operation("Tap", &SpeedManager::Tap);
  type.Operation("Pause", &SpeedManager::Pause);
  type.Operation("UnPause", &SpeedManager::UnPause);
  type.Operation("CancelSpeed", &SpeedManager::CancelSpeed);
  type.Operation("RestartBaseSpeed", &SpeedManager::RestartBaseSpeed);
}

void SpeedManager::Tap() {
  if (!PlayAreaInterraction::m_interraction() || ButtonToy::ToyManager::Instance()->IsDraggingObject) return;
  SpeedUp();
  OnTapToSpeed();
}

void SpeedManager::SpeedUp() {
  HapticManager::CallHaptic_TapScreen();
  // A running routine reads this same timer, so the reset extends it and no second routine is
  // needed.
  timer = 0;
  if (!speedUp) StartRoutine(RunSpeedUp());
}

void SpeedManager::SetSpeed(bool permanentBoostActive) {
  currentSpeedMultiplier = permanentBoostActive ? RunBoostSpeedMultiplier : DefaultSpeedMultiplier;
}

void SpeedManager::SetBaseSpeed(float newSpeed) {
  baseSpeed = std::max(1.0f, newSpeed);
  RestartBaseSpeed();
}

void SpeedManager::RestartBaseSpeed() {
  // The new base speed is kept during a pause, and `UnPauseFor` applies it if the run is then in
  // its in-game state.
  if (Clock::TimeScale() > 0) Clock::SetTimeScale(baseSpeed);
}

void SpeedManager::PauseFor(const engine::Tracked* holder) {
  PlayAreaInterraction::SetInteraction(false);
  pauseHolders.push_back(holder->GetLifetime());
  // The speed-up counts unscaled time, so left running it would end during the pause and set time
  // going again.
  StopSpeedUp();
  Clock::SetTimeScale(0);
  OnPauseGame.Raise();
}

void SpeedManager::UnPauseFor(const engine::Tracked* holder) {
  // Removes all entries of this holder, so two pauses need one release. Holders that have died go
  // too, and cannot keep the game paused after this call.
  std::erase_if(pauseHolders,
                [holder](engine::Lifetime held) { return held == holder->GetLifetime() || !held.IsAlive(); });
  if (!pauseHolders.empty()) return;

  Clock::SetTimeScale(stateMachineDescription->CurrentState() == inGameState ? baseSpeed : 1);
  PlayAreaInterraction::SetInteraction(true);
  OnResumeGame.Raise();
}

void SpeedManager::CancelSpeed() {
  StopSpeedUp();
  Clock::SetTimeScale(1);
}

engine::Routine SpeedManager::RunSpeedUp() {
  // The multiplier is the time scale itself and is not multiplied by `baseSpeed`: at base speed 2,
  // a default tap gives 3 and then returns to 2.
  Clock::SetTimeScale(currentSpeedMultiplier);
  speedUp = true;
  while (timer <= boostDuration) {
    timer += Clock::UnscaledDeltaTime();
    co_await engine::NextFrame();
  }
  Clock::SetTimeScale(baseSpeed);
  speedUp = false;
}

void SpeedManager::StopSpeedUp() {
  StopAllRoutines();
  // A stopped routine never reaches its own last line. If the flag stayed true, `SpeedUp` would
  // not start another routine.
  speedUp = false;
}

}  // namespace game
