/*
 * Registers four component types with the engine, each under its own class name.
 * `PauseGameHelper`, which has only static functions, is not among them.
 */
#include "game/run/flow/module.h"

#include "game/run/flow/game_manager.h"
#include "game/run/flow/speed_manager.h"
#include "game/run/flow/state_transition_manager.h"
#include "game/run/flow/trigger_helper.h"

namespace game {

void RegisterFlowTypes() {
  engine::RegisterType<GameManager>("GameManager");
  engine::RegisterType<SpeedManager>("SpeedManager");
  engine::RegisterType<StateTransitionManager>("StateTransitionManager");
  engine::RegisterType<TriggerHelper>("TriggerHelper");
}

}  // namespace game
