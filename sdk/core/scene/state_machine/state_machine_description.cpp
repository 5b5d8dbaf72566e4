/*
 * Lets an asset stand for a running machine: requests and queries go to the runner that
 * StateMachineManager has put in _currentRunner, and come to nothing without one. The transitions
 * and states themselves are plain described data.
 */
#include "sdk/core/scene/state_machine/state_machine_description.h"

#include <algorithm>

#include "sdk/core/scene/state_machine/state_machine_runner.h"

namespace sdk::GameState {

void StateMachineDescription::Describe(engine::Type<StateMachineDescription>& type) {
  type.Field("_stateTransitions", &StateMachineDescription::_stateTransitions);
  type.Field("_startingState", &StateMachineDescription::_startingState).Optional();
  type.Field("_defaultState", &StateMachineDescription::_defaultState).Optional();
  type.Operation("StartTransition", &StateMachineDescription::StartTransition);
}

std::vector<State*> StateMachineDescription::States() const {
  std::vector<State*> states;
  const auto add = [&states](State* state) {
    // Null states are left out and the first mention decides the place. Transitions A to B and B
    // to A with starting state A give A, B.
    if (state && std::ranges::find(states, state) == states.end()) states.push_back(state);
  };
  for (const StateTransition& transition : _stateTransitions) {
    add(transition.startState);
    add(transition.endState);
  }
  add(_startingState);
  add(_defaultState);
  return states;
}

void StateMachineDescription::StartTransition(State* target) {
  if (_currentRunner) _currentRunner->StartTransition(target);
}

State* StateMachineDescription::CurrentState() const {
  return _currentRunner ? _currentRunner->CurrentState() : nullptr;
}

}  // namespace sdk::GameState
