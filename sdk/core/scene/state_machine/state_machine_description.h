#pragma once

#include <span>
#include <string>
#include <vector>

#include "sdk/core/scene/state_machine/state_transition.h"

namespace sdk::GameState {

/// A state machine as an asset. Whoever holds it can steer the machine that a scene's `StateMachineManager` runs.
class StateMachineDescription final : public engine::Asset {
 public:
  static void Describe(engine::Type<StateMachineDescription>& type);

  /// Each state that the machine names, once.
  std::vector<State*> States() const;
  std::span<const StateTransition> StateTransitions() const { return _stateTransitions; }
  State* StartingState() const { return _startingState; }
  /// The state that can be reached from any other; may be null.
  State* DefaultState() const { return _defaultState; }
  /// The key of the `EventProvider<StateTransition>` event that announces each transition.
  std::string TransitionEventKey() const { return "On" + Name() + "Transition"; }

  /// Does nothing while no scene runs the machine.
  void StartTransition(State* target);
  /// Null while no scene runs the machine.
  State* CurrentState() const;

 private:
  friend class StateMachineManager;

  engine::Ref<StateMachineRunner> _currentRunner;
  std::vector<StateTransition> _stateTransitions;
  engine::Ref<State> _startingState;
  engine::Ref<State> _defaultState;
};

}  // namespace sdk::GameState
