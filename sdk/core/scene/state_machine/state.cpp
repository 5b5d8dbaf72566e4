/*
 * Passes a state's entry, exit and initialization on to its behaviours, in list order. The state
 * is handed along as an argument, so a behaviour needs no link back to its owner, and a nested
 * state's behaviours receive the nested state.
 */
#include "sdk/core/scene/state_machine/state.h"

#include "sdk/core/scene/data_bank/providers.h"
#include "sdk/core/scene/state_machine/state_machine_runner.h"

namespace sdk::GameState {

// Holds a single runner: when a second machine initializes the same behaviour, its runner replaces
// the first.
void IStateBehaviour::Initialize(StateMachineRunner& runner) { Runner = &runner; }

void State::Describe(engine::Type<State>& type) { type.Field("stateBehaviours", &State::stateBehaviours); }

void State::OnEnterState(State& state) {
  for (const auto& behaviour : stateBehaviours) behaviour->OnEnterState(state);
}

void State::OnExitState(State& state) {
  for (const auto& behaviour : stateBehaviours) behaviour->OnExitState(state);
}

void State::Initialize(StateMachineRunner& runner) {
  for (const auto& behaviour : stateBehaviours) behaviour->Initialize(runner);
}

void BasicStateBehaviour::OnEnterState(State& state) {
  // A state named Menu raises OnMenuEnter with the text Menu. The key comes from the name alone,
  // so states with equal names share their events.
  EventProvider<std::string>::Invoke(state.EnterEventKey(), state.Name());
}

void BasicStateBehaviour::OnExitState(State& state) {
  EventProvider<std::string>::Invoke(state.ExitEventKey(), state.Name());
}

void EventStateBehaviour::Describe(engine::Type<EventStateBehaviour>& type) {
  type.Field("_name", &EventStateBehaviour::_name);
  type.Field("onEnter", &EventStateBehaviour::onEnter);
  type.Field("onExit", &EventStateBehaviour::onExit);
}

void NestedState::Describe(engine::Type<NestedState>& type) { type.Field("state", &NestedState::state); }

}  // namespace sdk::GameState
