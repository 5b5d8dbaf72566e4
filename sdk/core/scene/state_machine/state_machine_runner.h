#pragma once

#include "sdk/core/scene/state_machine/state_machine_description.h"

namespace sdk::GameState {

/// Runs one machine. Everything that listens to a transition, an exit or an entry runs inside the call that causes it.
/// A request that cannot be met is logged as an error and leaves the state as it is. Main thread only.
class StateMachineRunner final : public engine::Tracked {
 public:
  /// Enters the description's starting state, which must be set.
  explicit StateMachineRunner(const StateMachineDescription& description);

  /// While a state's entry listeners run, this is still the state before.
  State* CurrentState() const { return m_currentState; }

  /// Takes a manual transition from the current state. The default state needs none.
  void StartTransition(State* target);
  /// Takes the first automatic transition from the current state whose conditions ask for it, if any.
  void CheckAutomaticTransition();

  /// These two ask no questions.
  void SetCurrentState(State& state);
  void SetCurrentState(const StateTransition& transition);

 private:
  void InitializeStates();

  engine::Ref<const StateMachineDescription> _stateMachineDescription;
  engine::Ref<State> m_currentState;
};

}  // namespace sdk::GameState
