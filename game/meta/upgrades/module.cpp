/*
 * Registers the upgrade types with the engine, each under a string equal to its class name; the
 * strings are separate literals, so renaming a class does not change the name it is registered
 * under.
 */
#include "game/meta/upgrades/module.h"

#include "game/meta/upgrades/turret_permanent_upgrade_element.h"
#include "game/meta/upgrades/ui_stars.h"
#include "game/meta/upgrades/upgrade_manager.h"
#include "game/meta/upgrades/upgrade_popup.h"
#include "game/meta/upgrades/upgrade_prices.h"

namespace game {

void RegisterUpgradeTypes() {
  engine::RegisterType<TurretPermanentUpgradeElement>("TurretPermanentUpgradeElement");
  engine::RegisterType<UIStars>("UIStars");
  engine::RegisterType<UpgradeManager>("UpgradeManager");
  engine::RegisterType<UpgradePopup>("UpgradePopup");
  engine::RegisterType<UpgradePriceSO>("UpgradePriceSO");
  engine::RegisterType<UpgradePricesConfig>("UpgradePricesConfig");
}

}  // namespace game
