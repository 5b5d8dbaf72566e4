#pragma once

#include <string>
#include <string_view>

#include "engine/scene/asset.h"
#include "game/run/combat/turrets/turret_permanent_upgrade_element_so.h"
#include "game/run/save/records/turret_type.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

struct TurretStats {
  static void Describe(engine::Type<TurretStats>& type);

  engine::Ref<TurretPermanentUpgradeElementSO> DamageUpgrade;
  engine::Ref<TurretPermanentUpgradeElementSO> FireRateUpgrade;
  engine::Ref<TurretPermanentUpgradeElementSO> HealthUpgrade;
  /// 0 for none, or the number of a lasting `DamageType`.
  int specialDamageType = 0;
  /// In percent. For the piercing model, the chance to pierce.
  int specialDamageChance = 0;
};

/// The definition of one turret type.
class TurretSO final : public engine::Asset {
 public:
  static void Describe(engine::Type<TurretSO>& record);

  // The values at an upgrade level, with the rarity's modifier. A level off the curve is clamped, and reported once.
  float Damage(int level) const;
  /// In shots a second.
  float FireRate(int level) const;
  float Health(int level) const;

  /// Multiplies the damage.
  double DamageRarityModifier() const;
  /// Added to the fire rate.
  double FireRateRarityModifier() const;
  /// Added to the health.
  double HealthRarityModifier() const;

  /// The title and the rarity in its colour, as rich text.
  std::string FormatedTitle_Name_Rarity() const;
  /// Empty for a turret without a special damage type.
  std::string_view ElementalName() const;

  std::string title;
  std::string description;
  TurretType type;
  TurretStats stats;
  engine::Ref<engine::Sprite> icon;
  /// Only for a turret with a special damage type.
  engine::Ref<engine::Sprite> elementIcon;

 private:
  mutable bool damageEventSent = false;
  mutable bool fireRateEventSent = false;
  mutable bool healthEventSent = false;
};

}  // namespace game
