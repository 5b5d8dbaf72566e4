/*
 * Supplies the text names of models and rarities, listed in the order of their enumerators, and
 * joins one of each into a turret's name.
 */
#include "game/run/save/records/turret_type.h"

#include <fmt/format.h>

namespace game {

engine::EnumInfo DescribeEnum(Model) {
  return {"Model",
          {"None", "Classic", "Sniper", "Riffle", "MultiTarget", "Freeze", "Fire", "Electric", "Poison", "Piercing",
           "RiffleFreeze", "RiffleFire", "VIP"}};
}

engine::EnumInfo DescribeEnum(Rarity) { return {"Rarity", {"Common", "Rare", "Epic", "Legendary"}}; }

void TurretType::Describe(engine::Type<TurretType>& type) {
  type.Name("TurretType");
  type.Field("model", &TurretType::model);
  type.Field("rarity", &TurretType::rarity);
}

std::string TurretType::ToString() const {
  // A default turret, the empty slot, gives "None_Common".
  return fmt::format("{}_{}", engine::EnumName(model), engine::EnumName(rarity));
}

}  // namespace game
