/*
 * Registers the settings components with the engine by name. ButtonToggle is left out because it
 * is abstract; its two concrete subclasses stand in for it.
 */
#include "game/shell/settings/module.h"

#include "game/shell/settings/button_toggle.h"
#include "game/shell/settings/button_token_density.h"
#include "game/shell/settings/settings_manager.h"

namespace game {

void RegisterSettingsTypes() {
  engine::RegisterType<ButtonToggleHaptic>("ButtonToggleHaptic");
  engine::RegisterType<ButtonToggleSound>("ButtonToggleSound");
  engine::RegisterType<ButtonTokenDensity>("ButtonTokenDensity");
  engine::RegisterType<SettingsManager>("SettingsManager");
}

}  // namespace game
