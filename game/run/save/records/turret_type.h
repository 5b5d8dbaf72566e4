#pragma once

#include <compare>
#include <string>

#include "engine/data/type.h"

namespace game {

/// The members' names are written in the save file, the balancing text and analytics events.
enum class Model {
  None,
  Classic,
  Sniper,
  Riffle,
  MultiTarget,
  Freeze,
  Fire,
  Electric,
  Poison,
  Piercing,
  RiffleFreeze,
  RiffleFire,
  VIP,
};
engine::EnumInfo DescribeEnum(Model);

enum class Rarity { Common, Rare, Epic, Legendary };
engine::EnumInfo DescribeEnum(Rarity);

/// What identifies a turret everywhere. It is ordered, so it can key a map.
struct TurretType {
  static void Describe(engine::Type<TurretType>& type);

  /// No turret: what an empty slot holds.
  static const TurretType None;

  /// "Sniper_Common"
  std::string ToString() const;
  std::string EventName() const { return ToString(); }

  auto operator<=>(const TurretType&) const = default;

  Model model = Model::None;
  Rarity rarity = Rarity::Common;
};

inline constexpr TurretType TurretType::None{};

}  // namespace game
