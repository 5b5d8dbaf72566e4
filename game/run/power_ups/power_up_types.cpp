/*
 * Maps each power-up type to its own integer in the saved progression, through a table of member
 * pointers indexed by the enumeration's value. The enumeration, its count, this table and the name
 * list must therefore change together and keep one order. A table with too few entries would still
 * compile, and leave null member pointers at its end.
 */
#include "game/run/power_ups/power_up_types.h"

#include <array>

#include "game/run/save/save_manager.h"

namespace game {
namespace {

using Saved = SaveContainer::Progression;

/// In the order of `PowerUpTypes`.
constexpr std::array<int Saved::*, kPowerUpCount> kLevels{
    &Saved::piercingShotUpgradeIndex,  &Saved::bouncingShotUpgradeIndex,    &Saved::multipleShotUpgradeIndex,
    &Saved::freezingShotUpgradeIndex,  &Saved::burningShotUpgradeIndex,     &Saved::electricShotUpgradeIndex,
    &Saved::poisonShotUpgradeIndex,    &Saved::freezingDeathUpgradeIndex,   &Saved::burningDeathUpgradeIndex,
    &Saved::electricDeathUpgradeIndex, &Saved::poisonDeathUpgradeIndex,     &Saved::bulletDeathUpgradeIndex,
    &Saved::vampireShotUpgradeIndex,   &Saved::criticalShotUpgradeIndex,    &Saved::splitShotUpgradeIndex,
    &Saved::slowDebuffUpgradeIndex,    &Saved::instakillShotUpgradeIndex,   &Saved::attackBoostUpgradeIndex,
    &Saved::fireRateBoostUpgradeIndex, &Saved::healthBoostUpgradeIndex,     &Saved::boxesBoostUpgradeIndex,
    &Saved::tokenBoostUpgradeIndex,    &Saved::berserkerAttackUpgradeIndex, &Saved::berserkerSpeedUpgradeIndex,
};

}  // namespace

// The names are matched by position, so a swapped pair would put the wrong name in analytics
// events.
engine::EnumInfo DescribeEnum(PowerUpTypes) {
  return {"PowerUpTypes",
          {"piercingShot",  "bouncingShot",  "multipleShot", "freezingShot",  "burningShot",     "electricShot",
           "poisonShot",    "freezingDeath", "burningDeath", "electricDeath", "poisonDeath",     "bulletDeath",
           "vampireShot",   "criticalShot",  "splitShot",    "slowDebuff",    "instakillShot",   "attackBoost",
           "fireRateBoost", "healthBoost",   "boxesBoost",   "tokenBoost",    "berserkerAttack", "berserkerSpeed"}};
}

// The index is not checked. The result refers to the save data itself, so assigning to it changes
// the run's level.
int& SavedLevel(PowerUpTypes type) { return Progress().*kLevels[static_cast<std::size_t>(type)]; }

void SetAllSavedLevels(int level) {
  // Writes the save only: enemies and turrets are not told, unlike in `PowerUpManager::Upgrade`.
  for (const auto field : kLevels) Progress().*field = level;
}

}  // namespace game
