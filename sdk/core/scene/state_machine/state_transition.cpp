/*
 * Describes a transition's fields to the engine and decides whether its conditions ask for it.
 */
#include "sdk/core/scene/state_machine/state_transition.h"

#include <algorithm>

namespace sdk::GameState {

void StateTransition::Describe(engine::Type<StateTransition>& type) {
  type.Field("startState", &StateTransition::startState);
  type.Field("endState", &StateTransition::endState);
  type.Field("transitionMode", &StateTransition::transitionMode);
  type.Field("transitionConditions", &StateTransition::transitionConditions);
}

bool StateTransition::ShouldTransition() const {
  // Conditions are joined by or, and the first that holds ends the search. An empty list gives
  // false, so a transition without conditions is never taken automatically.
  return std::ranges::any_of(transitionConditions, &IStateMachineTransitionCompare::Value);
}

}  // namespace sdk::GameState
