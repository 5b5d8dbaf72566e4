/*
 * Translates the game's state names into state assets and hands them to the state machine. Both
 * `SetState` overloads end in `StartTransition`, either at once or after a routine has waited. The
 * current state is not stored here but read from the machine's description, so queries follow its
 * progress.
 */
#include "game/run/flow/state_transition_manager.h"

namespace game {

using sdk::GameState::State;

void StatesBank::Describe(engine::Type<StatesBank>& type) {
  type.Field("menuState", &StatesBank::menuState);
  type.Field("inGameState", &StatesBank::inGameState);
  type.Field("failState", &StatesBank::failState);
  type.Field("onboardingState", &StatesBank::onboardingState);
}

void StateTransitionManager::Describe(engine::Type<StateTransitionManager>& type) {
  type.Field("stateMachineManager", &StateTransitionManager::stateMachineManager).Default("*");
  type.Field("statesBank", &StateTransitionManager::statesBank);
  // The lambda selects the overload that takes the enumeration and leaves the delay at 0.
  type.Operation("SetState", [](StateTransitionManager& self, States state) { self.SetState(state); });
}

void StateTransitionManager::SetState(States newState, float delay) {
  // A name without an asset is ignored, and the present state stays.
  if (State* state = AssetOf(newState)) SetState(state, delay);
}

void StateTransitionManager::SetState(State* newState, float delay) {
  if (delay > 0) {
    // Each delayed request has its own routine, and a later request does not cancel it.
    StartRoutine(SetStateLater(newState, delay));
  } else {
    stateMachineManager->description->StartTransition(newState);
  }
}

State* StateTransitionManager::CurrentState() const { return stateMachineManager->description->CurrentState(); }

bool StateTransitionManager::IsIn(States state) const { return CurrentState() == AssetOf(state); }

State* StateTransitionManager::AssetOf(States state) const {
  switch (state) {
    case States::Menu:
      return statesBank.menuState;
    case States::InGame:
      return statesBank.inGameState;
    case States::Fail:
      return statesBank.failState;
    case States::Onboarding:
      return statesBank.onboardingState;
  }
  return nullptr;
}

engine::Routine StateTransitionManager::SetStateLater(engine::Ref<State> newState, float delay) {
  // The wait follows the time scale: a delay of 3 lasts one real second at scale 3, and does not
  // advance at scale 0.
  co_await engine::Seconds(delay);
  SetState(newState.Get());
}

}  // namespace game
