#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace sdk::GameState {
class State;
class StateMachineDescription;
}  // namespace sdk::GameState

namespace game {

/// Sets the time scale of a run: the player's base speed, a short speed-up for each tap, and the pause.
class SpeedManager final : public engine::Component {
 public:
  static constexpr int DefaultSpeedMultiplier = 3;
  static constexpr int RunBoostSpeedMultiplier = 6;

  static void Describe(engine::Type<SpeedManager>& type);

  /// A tap on the play area. Ignored during a drag, and while the play area is switched off.
  void Tap();
  /// Starts a speed-up, or extends the running one.
  void SpeedUp();
  void OnTapToSpeed() { onTapToSpeed.Raise(); }
  bool isSpeedUp() const { return speedUp; }
  /// Chooses the factor of later speed-ups, by whether the player owns the click-speed bonus.
  void SetSpeed(bool permanentBoostActive);

  /// A speed below 1 counts as 1. Neither this nor `RestartBaseSpeed` ends a pause.
  void SetBaseSpeed(float newSpeed);
  void RestartBaseSpeed();

  /// Stops time and switches the play area off, on behalf of a window or an ad. Asking twice is asking once.
  void PauseFor(const engine::Tracked* holder);
  /// Once nobody holds a pause: back to the base speed in a run, and to normal speed anywhere else.
  void UnPauseFor(const engine::Tracked* holder);
  /// The same two for callers that name no holder. They share one pause.
  void Pause() { PauseFor(this); }
  void UnPause() { UnPauseFor(this); }
  /// Back to normal speed.
  void CancelSpeed();

  engine::Event<> OnPauseGame;
  engine::Event<> OnResumeGame;
  engine::Event<> onTapToSpeed;

 private:
  engine::Routine RunSpeedUp();
  void StopSpeedUp();

  engine::Ref<sdk::GameState::StateMachineDescription> stateMachineDescription;
  engine::Ref<sdk::GameState::State> inGameState;
  /// The real seconds for which one tap keeps the speed-up going.
  float boostDuration = 0.33f;

  float currentSpeedMultiplier = DefaultSpeedMultiplier;
  float baseSpeed = 1;
  bool speedUp = false;
  /// Real seconds since the last tap.
  float timer = 0;
  std::vector<engine::Lifetime> pauseHolders;
};

}  // namespace game
