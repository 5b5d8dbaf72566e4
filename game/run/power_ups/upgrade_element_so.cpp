/*
 * Registers the fields of a power-up definition under string names, which are independent of the
 * C++ member names and matter to data that refers to them.
 */
#include "game/run/power_ups/upgrade_element_so.h"

#include "engine/render/assets/sprite.h"

namespace game {

void UpgradeElementSO::Describe(engine::Type<UpgradeElementSO>& type) {
  type.Field("ChapterToUnlock", &UpgradeElementSO::ChapterToUnlock);
  type.Field("upgradeIcon", &UpgradeElementSO::upgradeIcon);
  type.Field("upgradeName", &UpgradeElementSO::upgradeName);
  type.Field("buttonColor", &UpgradeElementSO::buttonColor);
  type.Field("upgradeType", &UpgradeElementSO::upgradeType);
}

}  // namespace game
