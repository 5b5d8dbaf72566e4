/*
 * Registers the inventory's component classes with the engine, each under a string equal to its
 * class name. The string is typed out apart from the class, so renaming a class alone leaves its
 * registered name as it was.
 */
#include "game/meta/inventory/module.h"

#include "game/meta/inventory/inventory_manager.h"
#include "game/meta/inventory/inventory_weapon_button.h"
#include "game/meta/inventory/inventory_world_display.h"
#include "game/meta/inventory/single_turret_3d_preview_manager.h"
#include "game/meta/inventory/turret_3d_preview_manager.h"
#include "game/meta/inventory/turret_pedestal.h"
#include "game/meta/inventory/turret_tab_button.h"

namespace game {

void RegisterInventoryTypes() {
  engine::RegisterType<InventoryManager>("InventoryManager");
  engine::RegisterType<InventoryWeaponButton>("InventoryWeaponButton");
  engine::RegisterType<InventoryWorldDisplay>("InventoryWorldDisplay");
  engine::RegisterType<SingleTurret3DPreviewManager>("SingleTurret3DPreviewManager");
  engine::RegisterType<Turret3DPreviewManager>("Turret3DPreviewManager");
  engine::RegisterType<TurretPedestal>("TurretPedestal");
  engine::RegisterType<TurretTabButton>("TurretTabButton");
}

}  // namespace game
