/*
 * Turns an upgrade track written as text into numbers, once the engine has filled the described
 * fields and loads the asset.
 */
#include "game/run/combat/turrets/turret_permanent_upgrade_element_so.h"

#include <algorithm>

#include "engine/core/number_text.h"
#include "engine/core/text.h"

namespace game {

void TurretPermanentUpgradeElementSO::Describe(engine::Type<TurretPermanentUpgradeElementSO>& type) {
  type.Field("ValuesListToParse", &TurretPermanentUpgradeElementSO::ValuesListToParse);
  type.Field("token", &TurretPermanentUpgradeElementSO::token);
}

void TurretPermanentUpgradeElementSO::ParseValues() {
  const std::vector<std::string> pieces = engine::Split(ValuesListToParse, ' ');
  // The shorter side sets the end: with 3 pieces only levels 0 to 2 are written, and the rest keep
  // their values.
  for (std::size_t level = 0; level < std::min(pieces.size(), Value.size()); ++level) {
    Value[level] = engine::ParseNumber<float>(pieces[level]).value_or(0);
  }
}

}  // namespace game
