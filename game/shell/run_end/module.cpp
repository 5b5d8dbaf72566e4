/*
 * Registers the component types of the run-end screens with the engine, each under its class name
 * as text, so a renamed class needs its string checked as well.
 */
#include "game/shell/run_end/module.h"

#include "game/shell/run_end/ammo_reward_multiplier.h"
#include "game/shell/run_end/chest_recap.h"
#include "game/shell/run_end/fail_ui_manager.h"
#include "game/shell/run_end/quit_popup.h"

namespace game {

void RegisterRunEndTypes() {
  engine::RegisterType<AmmoRewardMultiplier>("AmmoRewardMultiplier");
  engine::RegisterType<ChestRecap>("ChestRecap");
  engine::RegisterType<FailUIManager>("FailUIManager");
  engine::RegisterType<QuitPopup>("QuitPopup");
}

}  // namespace game
