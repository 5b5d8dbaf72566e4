/*
 * Connects components to the data bank's events for as long as they are enabled. State listeners
 * subscribe to an enter and an exit key for each state they list, while a transition listener
 * subscribes to one key for the whole machine and filters what arrives. Keys are built from asset
 * names.
 */
#include "sdk/core/scene/state_machine/state_listeners.h"

#include "sdk/core/scene/data_bank/providers.h"

namespace sdk::GameState {

using StateEvents = EventProvider<std::string>;
using TransitionEvents = EventProvider<StateTransition>;

void BaseStateEventListener::Describe(engine::Type<BaseStateEventListener>& type) {
  type.Field("onEnterState", &BaseStateEventListener::onEnterState);
  type.Field("onExitState", &BaseStateEventListener::onExitState);
}

void BaseStateEventListener::OnEnable() {
  for (const State* state : ListenedStates()) {
    // An entry left empty in the list is skipped, here and in OnDisable.
    if (!state) continue;
    StateEvents::RegisterEvent(state->EnterEventKey(), this, &BaseStateEventListener::RaiseEnter);
    StateEvents::RegisterEvent(state->ExitEventKey(), this, &BaseStateEventListener::RaiseExit);
  }
}

void BaseStateEventListener::OnDisable() {
  for (const State* state : ListenedStates()) {
    if (!state) continue;
    // The key is built anew from the state's name, so the name and the list must be the same as in
    // OnEnable for the registration to be found.
    StateEvents::UnregisterEvent(state->EnterEventKey(), this);
    StateEvents::UnregisterEvent(state->ExitEventKey(), this);
  }
}

void StateEventListener::Describe(engine::Type<StateEventListener>& type) {
  type.Base<BaseStateEventListener>();
  type.Field("state", &StateEventListener::state);
}

void MultiStateEventListener::Describe(engine::Type<MultiStateEventListener>& type) {
  type.Base<BaseStateEventListener>();
  type.Field("states", &MultiStateEventListener::states);
}

void StateTransitionListener::Describe(engine::Type<StateTransitionListener>& type) {
  type.Field("stateMachine", &StateTransitionListener::stateMachine);
  type.Field("startState", &StateTransitionListener::startState);
  type.Field("endState", &StateTransitionListener::endState);
  type.Field("onTransition", &StateTransitionListener::onTransition);
}

void StateTransitionListener::OnEnable() {
  // Without a machine there is no key to listen to, and OnDisable makes the same test.
  if (!stateMachine) return;
  TransitionEvents::RegisterEvent(stateMachine->TransitionEventKey(), this, &StateTransitionListener::OnAnyTransition);
}

void StateTransitionListener::OnDisable() {
  if (stateMachine) TransitionEvents::UnregisterEvent(stateMachine->TransitionEventKey(), this);
}

void StateTransitionListener::OnAnyTransition(const StateTransition& transition) {
  // The machine's key carries all its announced transitions, so both ends are compared here. A
  // jump to the default state is announced with the current state as its start and can match too.
  // Entering the starting state is not a transition and is not heard.
  if (transition.startState == startState && transition.endState == endState) onTransition.Raise(transition);
}

}  // namespace sdk::GameState
