/*
 * Registers the power-up manager, the window, its card component and the power-up definition type,
 * each under its own class name.
 */
#include "game/run/power_ups/module.h"

#include "game/run/power_ups/power_up_manager.h"
#include "game/run/power_ups/power_up_window.h"
#include "game/run/power_ups/upgrade_element.h"
#include "game/run/power_ups/upgrade_element_so.h"

namespace game {

void RegisterPowerUpTypes() {
  engine::RegisterType<PowerUpManager>("PowerUpManager");
  engine::RegisterType<PowerUpWindow>("PowerUpWindow");
  engine::RegisterType<UpgradeElement>("UpgradeElement");
  engine::RegisterType<UpgradeElementSO>("UpgradeElementSO");
}

}  // namespace game
