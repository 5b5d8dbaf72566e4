#pragma once

#include "sdk/core/scene/singleton.h"
#include "sdk/core/scene/state_machine/state_machine_manager.h"

namespace game {

/// The assets of the game's four states.
struct StatesBank {
  static void Describe(engine::Type<StatesBank>& type);

  engine::Ref<sdk::GameState::State> menuState;
  engine::Ref<sdk::GameState::State> inGameState;
  engine::Ref<sdk::GameState::State> failState;
  engine::Ref<sdk::GameState::State> onboardingState;
};

/// The one way to ask for another game state. What entering and leaving a state does is scene data: each feature's
/// prefab carries its own `StateEventListener`s.
class StateTransitionManager final : public sdk::Singleton<StateTransitionManager> {
 public:
  enum class States { Menu, InGame, Fail, Onboarding };

  static void Describe(engine::Type<StateTransitionManager>& type);

  /// Without a delay, the listeners of both states run inside this call. The delay is in scaled seconds.
  void SetState(States newState, float delay = 0);
  void SetState(sdk::GameState::State* newState, float delay = 0);

  /// Null until the state machine has started. A state becomes current once its entry listeners have run.
  sdk::GameState::State* CurrentState() const;
  bool IsIn(States state) const;

 private:
  sdk::GameState::State* AssetOf(States state) const;
  engine::Routine SetStateLater(engine::Ref<sdk::GameState::State> newState, float delay);

  engine::Ref<sdk::GameState::StateMachineManager> stateMachineManager;
  StatesBank statesBank;
};

inline engine::EnumInfo DescribeEnum(StateTransitionManager::States) {
  return {"States", {"Menu", "InGame", "Fail", "Onboarding"}};
}

}  // namespace game
