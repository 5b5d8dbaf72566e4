/*
 * Works out a turret's damage, fire rate and health at an upgrade level, and the texts that name
 * it. Each stat takes its base from an upgrade curve through `ValueAt` and its rarity modifier
 * through `ReadModifier`, which picks a remote variable by model and rarity. Nothing is cached:
 * the remote variables are read again at each call.
 */
#include "game/run/combat/turrets/turret_so.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/render/assets/sprite.h"
#include "game/run/balancing/dvr.h"
#include "game/run/combat/bullet_setup.h"
#include "sdk/core/pelko_korvel.h"

namespace game {
namespace {

struct RarityModifiers {
  RemoteVariable<double> damage, fireRate, health;
};

struct ModifierGroup {
  RarityModifiers rare, epic;
};

// The braces fill `RarityModifiers` by position, so the order here must stay that of its fields.
// `GROUP(ICE)` names `DVR::MODIFIER_ICE_RARE_DAMAGE` first and `DVR::MODIFIER_ICE_EPIC_HEALTH`
// last.
#define MODIFIERS(prefix) \
  { DVR::prefix##_DAMAGE, DVR::prefix##_FIRERATE, DVR::prefix##_HEALTH }
#define GROUP(name) \
  { MODIFIERS(MODIFIER_##name##_RARE), MODIFIERS(MODIFIER_##name##_EPIC) }
constexpr ModifierGroup kClassic = GROUP(CLASSIC);
constexpr ModifierGroup kSniper = GROUP(SNIPER);
constexpr ModifierGroup kRiffle = GROUP(RIFFLE);
constexpr ModifierGroup kMultiTarget = GROUP(MULTITARGET);
constexpr ModifierGroup kIce = GROUP(ICE);
constexpr ModifierGroup kFire = GROUP(FIRE);
#undef GROUP
#undef MODIFIERS

// A model without a case of its own shares the classic modifiers.
const ModifierGroup& GroupOf(Model model) {
  switch (model) {
    case Model::Sniper:
      return kSniper;
    case Model::Riffle:
      return kRiffle;
    case Model::MultiTarget:
      return kMultiTarget;
    case Model::Freeze:
      return kIce;
    case Model::Fire:
      return kFire;
    default:
      return kClassic;
  }
}

// `stat` points to the member to read, so one function serves all three stats. A rarity other than
// rare and epic has no remote variable and gets `neutral`, which must leave the stat as it is: 1
// where the modifier multiplies, 0 where it is added.
double ReadModifier(TurretType type, RemoteVariable<double> RarityModifiers::*stat, double neutral) {
  if (type.rarity == Rarity::Rare) return (GroupOf(type.model).rare.*stat)();
  if (type.rarity == Rarity::Epic) return (GroupOf(type.model).epic.*stat)();
  return neutral;
}

// On a curve of 61 values, level 75 reads index 60 and level -2 reads index 0.
float ValueAt(const TurretPermanentUpgradeElementSO& curve, int level, std::string_view stat, bool& wasReported) {
  const int clamped = std::clamp(level, 0, static_cast<int>(curve.Value.size()) - 1);
  // The flag is exchanged only for a level off the curve, so a valid level does not use up the one
  // report. Each asset has a flag for each stat.
  if (clamped != level && !std::exchange(wasReported, true)) {
    sdk::PelkoKorvel::Bridge().TrackErrorEvent(sdk::ErrorSeverity::Warning,
                                               fmt::format("{} level out of bound : {}", stat, level));
  }
  return curve.Value[clamped];
}

// The colour tag stays open here; `FormatedTitle_Name_Rarity` closes it.
std::string_view RaritySuffix(Rarity rarity) {
  switch (rarity) {
    case Rarity::Common:
      return " <color=#55FF00>(Common)";
    case Rarity::Rare:
      return " <color=#00AAFF>(Rare)";
    case Rarity::Epic:
      return " <color=#FF00FF>(Epic)";
    default:
      return "";
  }
}

}  // namespace

void TurretStats::Describe(engine::Type<TurretStats>& type) {
  type.Field("DamageUpgrade", &TurretStats::DamageUpgrade);
  type.Field("FireRateUpgrade", &TurretStats::FireRateUpgrade);
  type.Field("HealthUpgrade", &TurretStats::HealthUpgrade);
  type.Field("specialDamageType", &TurretStats::specialDamageType);
  type.Field("specialDamageChance", &TurretStats::specialDamageChance);
}

void TurretSO::Describe(engine::Type<TurretSO>& record) {
  record.Field("title", &TurretSO::title);
  record.Field("description", &TurretSO::description);
  record.Field("turretType", &TurretSO::type);
  record.Field("stats", &TurretSO::stats);
  record.Field("icon", &TurretSO::icon);
  record.Field("elementIcon", &TurretSO::elementIcon).Optional();
}

// A base of 10 with a modifier of 1.5 gives 15.
float TurretSO::Damage(int level) const {
  return ValueAt(*stats.DamageUpgrade, level, "Damage", damageEventSent) * static_cast<float>(DamageRarityModifier());
}

float TurretSO::FireRate(int level) const {
  return ValueAt(*stats.FireRateUpgrade, level, "FireRate", fireRateEventSent) +
         static_cast<float>(FireRateRarityModifier());
}

float TurretSO::Health(int level) const {
  return ValueAt(*stats.HealthUpgrade, level, "Health", healthEventSent) + static_cast<float>(HealthRarityModifier());
}

double TurretSO::DamageRarityModifier() const { return ReadModifier(type, &RarityModifiers::damage, 1); }
double TurretSO::FireRateRarityModifier() const { return ReadModifier(type, &RarityModifiers::fireRate, 0); }
double TurretSO::HealthRarityModifier() const { return ReadModifier(type, &RarityModifiers::health, 0); }

std::string TurretSO::FormatedTitle_Name_Rarity() const {
  return fmt::format("{}{}</color>", title, RaritySuffix(type.rarity));
}

std::string_view TurretSO::ElementalName() const {
  switch (static_cast<DamageType>(stats.specialDamageType)) {
    case DamageType::burning:
      return "Fire";
    case DamageType::freezing:
      return "Freeze";
    case DamageType::electric:
      return "Electric";
    case DamageType::poison:
      return "Poison";
    default:
      return "";
  }
}

}  // namespace game
