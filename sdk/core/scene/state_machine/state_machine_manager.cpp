/*
 * Creates the runner for a described machine when the component starts, then has it look for an
 * automatic transition on each update.
 */
#include "sdk/core/scene/state_machine/state_machine_manager.h"

#include "engine/core/log.h"

namespace sdk::GameState {

void StateMachineManager::Describe(engine::Type<StateMachineManager>& type) {
  type.Order(-100);
  type.Field("description", &StateMachineManager::description).Optional();
}

void StateMachineManager::OnStart() {
  if (!description) return;
  if (!description->StartingState()) {
    engine::Log::Error("The State Machine \"{}\" needs a starting state.", description->Name());
    return;
  }
  _runner = std::make_unique<StateMachineRunner>(*description);
  // The runner's constructor has already entered the starting state, so listeners to that entry
  // run before the description points to this runner.
  description->_currentRunner = _runner.get();
}

void StateMachineManager::OnUpdate() {
  if (_runner) _runner->CheckAutomaticTransition();
}

}  // namespace sdk::GameState
