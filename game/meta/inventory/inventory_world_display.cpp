/*
 * Heads one world's group of turret cards and keeps it sorted, or hidden while it is empty. `Init`
 * ends in `Reorder`, so `weaponButtons` is filled before it, or `Reorder` is called again
 * afterwards.
 */
#include "game/meta/inventory/inventory_world_display.h"

#include <fmt/format.h>

#include "engine/ui/text/text.h"
#include "game/meta/inventory/inventory_weapon_button.h"

namespace game {

void InventoryWorldDisplay::Describe(engine::Type<InventoryWorldDisplay>& type) {
  type.Field("LayoutRoot", &InventoryWorldDisplay::LayoutRoot);
  type.Field("worldName", &InventoryWorldDisplay::worldName);
}

void InventoryWorldDisplay::Init(int chapterNumber) {
  worldName->SetText(fmt::format("World {}", chapterNumber));
  Reorder();
}

void InventoryWorldDisplay::Reorder() {
  GetObject().SetActive(!weaponButtons.empty());
  InventoryWeaponButton::Sort(weaponButtons);
}

}  // namespace game
