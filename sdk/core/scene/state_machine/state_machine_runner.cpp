/*
 * Drives one machine through its description's transitions. Manual requests and automatic checks
 * both pick a transition and hand it to SetCurrentState, which announces it, leaves the old state
 * and enters the new one.
 */
#include "sdk/core/scene/state_machine/state_machine_runner.h"

#include <unordered_set>

#include "engine/core/log.h"
#include "sdk/core/scene/data_bank/providers.h"

namespace sdk::GameState {

StateMachineRunner::StateMachineRunner(const StateMachineDescription& description)
    : _stateMachineDescription(&description) {
  // Must come before the first entry, so that behaviours of states named in transitions have their
  // runner by then.
  InitializeStates();
  SetCurrentState(*description.StartingState());
}

void StateMachineRunner::InitializeStates() {
  std::unordered_set<State*> initialized;
  for (const StateTransition& transition : _stateMachineDescription->StateTransitions()) {
    for (State* state : {transition.startState, transition.endState}) {
      // A state usually appears in several transitions, and insert reports true just for the
      // first. Both ends of each transition must be set, as they are used without a check.
      if (initialized.insert(state).second) state->Initialize(*this);
    }
    for (const auto& condition : transition.transitionConditions) condition->Initialize();
  }
}

void StateMachineRunner::StartTransition(State* target) {
  if (!target) {
    engine::Log::Error("[ERROR] Can't transition to a null state.");
    return;
  }
  if (target == _stateMachineDescription->DefaultState()) {
    // No listed transition is needed here, so one is made up for the announcement. Asking for the
    // default state while in it leaves and enters it again.
    SetCurrentState(StateTransition{m_currentState, target, TransitionMode::Manual, {}});
    return;
  }
  for (const StateTransition& transition : _stateMachineDescription->StateTransitions()) {
    if (transition.startState == m_currentState && transition.endState == target &&
        transition.transitionMode != TransitionMode::Automatic) {
      SetCurrentState(transition);
      return;
    }
  }
  engine::Log::Error("[ERROR] No manual transitions found for {} -> {} in state machine: {}.", m_currentState->Name(),
                     target->Name(), _stateMachineDescription->Name());
}

void StateMachineRunner::CheckAutomaticTransition() {
  for (const StateTransition& transition : _stateMachineDescription->StateTransitions()) {
    if (transition.startState == m_currentState && transition.transitionMode != TransitionMode::Manual &&
        transition.ShouldTransition()) {
      SetCurrentState(transition);
      // One step a call, with list order as the priority: going from A through B to C takes two
      // calls even if both conditions already hold.
      return;
    }
  }
}

void StateMachineRunner::SetCurrentState(State& state) {
  // There is no state to leave on the first entry, made by the constructor.
  if (m_currentState) m_currentState->OnExitState(*m_currentState);
  state.OnEnterState(state);
  m_currentState = &state;
}

void StateMachineRunner::SetCurrentState(const StateTransition& transition) {
  EventProvider<StateTransition>::Invoke(_stateMachineDescription->TransitionEventKey(), transition);
  SetCurrentState(*transition.endState);
}

}  // namespace sdk::GameState
