/*
 * Turns the saved level of each power-up into the numbers that combat uses. Levels are not stored
 * here: reads and writes go through `SavedLevel`, behind a check of the type. Most chances come
 * from one shared table indexed by level, while boosts are computed by formulas from the level
 * plus an offset. Only `Upgrade` and `SetPowerUp` change levels, and they tell the systems that
 * must react.
 */
#include "game/run/power_ups/power_up_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/saturating.h"
#include "game/game_references.h"
#include "game/run/combat/enemies/enemy_pool.h"
#include "game/run/combat/turrets/turret_manager.h"
#include "game/shell/analytics/studio_analytics.h"

namespace game {
namespace {

constexpr int kMaxSlowDebuffLevel = 9;
constexpr int kMaxInstakillLevel = 10;
constexpr int kMaxBoxesBoostLevel = 10;

// Guards the unchecked array access in `SavedLevel`, so it has to come before each use of a type
// that a caller supplies.
bool CheckIsPowerUp(PowerUpTypes type) {
  const int value = static_cast<int>(type);
  if (value >= 0 && value < kPowerUpCount) return true;
  engine::Log::Error("Upgrade type is not valid to return upgrade index : {}", value);
  return false;
}

}  // namespace

void PowerUpManager::Describe(engine::Type<PowerUpManager>& type) {
  type.Field("powerUps", &PowerUpManager::powerUps);
  type.Field("upgradeChances", &PowerUpManager::upgradeChances);
}

void PowerUpManager::OnCreateInstance() {
  // `emplace` keeps the first definition if two share a type. The map is sorted by type, which
  // gives `ActivePowerups` its order.
  for (UpgradeElementSO* definition : powerUps) powerUpsDictionary.emplace(definition->upgradeType, definition);
}

int PowerUpManager::GetUpgradeIndex(PowerUpTypes type) const { return CheckIsPowerUp(type) ? SavedLevel(type) : -1; }

int PowerUpManager::LevelAbove(PowerUpTypes type, int offset) const {
  // Saturation matters because the level comes from the save: one above the largest int stays the
  // largest int.
  return engine::SaturatingAdd(GetUpgradeIndex(type), offset);
}

// A table of 11 entries has top level 10.
int PowerUpManager::TopChanceLevel() const { return static_cast<int>(upgradeChances.size()) - 1; }

bool PowerUpManager::PowerUpMaxed(PowerUpTypes type) const {
  const int level = GetUpgradeIndex(type);
  switch (type) {
    case PowerUpTypes::slowDebuff:
      return level >= kMaxSlowDebuffLevel;
    case PowerUpTypes::instakillShot:
      return level >= kMaxInstakillLevel;
    case PowerUpTypes::boxesBoost:
      return level >= kMaxBoxesBoostLevel;
    case PowerUpTypes::attackBoost:
    case PowerUpTypes::fireRateBoost:
    case PowerUpTypes::healthBoost:
      // These three have no top level, since their effects come from formulas and not from the
      // chance table.
      return false;
    default:
      return level >= TopChanceLevel();
  }
}

void PowerUpManager::Upgrade(PowerUpTypes type) {
  if (!CheckIsPowerUp(type)) return;
  // The level is stored before enemies and turrets are told, so that they can read the new one. No
  // maximum is enforced here; `PowerUpMaxed` is the caller's question to ask.
  SavedLevel(type) = LevelAbove(type, 1);
  if (type == PowerUpTypes::slowDebuff) EnemyPool::Instance()->SlowDebuffAllEnemies();
  if (type == PowerUpTypes::healthBoost) References().turretManager->UpdateAllTurretsHealth();

  StudioAnalytics::TrackDesignEventWithPlaytime("Upgrade:Powerup:TotalUpgrade");
  StudioAnalytics::TrackDesignEventWithPlaytime(fmt::format("Upgrade:Powerup:{}", engine::EnumName(type)));
  StudioAnalytics::UA::TrackUpgrade(type);
}

void PowerUpManager::SetPowerUp(PowerUpTypes type, int level) {
  if (!CheckIsPowerUp(type)) return;
  SavedLevel(type) = std::clamp(level, 0, TopChanceLevel());
  if (type == PowerUpTypes::slowDebuff) EnemyPool::Instance()->SlowDebuffAllEnemies();
}

std::vector<PowerUpManager::ActivePowerup> PowerUpManager::ActivePowerups() const {
  std::vector<ActivePowerup> active;
  for (const auto& [type, definition] : powerUpsDictionary) {
    if (SavedLevel(type) > 0) active.push_back({definition, SavedLevel(type)});
  }
  return active;
}

std::vector<UpgradeElementSO*> PowerUpManager::NewPowerUps(int world) const {
  std::vector<UpgradeElementSO*> unlocked;
  for (UpgradeElementSO* definition : powerUps) {
    if (definition->ChapterToUnlock == world) unlocked.push_back(definition);
  }
  return unlocked;
}

float PowerUpManager::ChanceAt(PowerUpTypes type, int level) const {
  // For this type the level is the percentage: level 3 gives 3 percent, without the table.
  if (type == PowerUpTypes::instakillShot) return static_cast<float>(level);
  // The level comes from the save, which may hold any number.
  return upgradeChances[std::clamp(level, 0, TopChanceLevel())];
}

float PowerUpManager::UpgradeChance(PowerUpTypes type) const { return ChanceAt(type, GetUpgradeIndex(type)); }

float PowerUpManager::NextUpgradeChance(PowerUpTypes type) const { return ChanceAt(type, LevelAbove(type, 1)); }

float PowerUpManager::GetCurrentValue(PowerUpTypes type) const {
  // The comparison relies on the order of the enumeration, where these two and the three members
  // between them are the first five.
  if (type >= PowerUpTypes::piercingShot && type <= PowerUpTypes::burningShot) return UpgradeChance(type);
  engine::Log::Info("Upgrade type is not valid to return upgrade index.");
  return -1;
}

float PowerUpManager::GetNextValue(PowerUpTypes type) const {
  return PowerUpMaxed(type) ? -1 : NextUpgradeChance(type);
}

bool PowerUpManager::ChanceOfPowerUp(PowerUpTypes type) const {
  // The roll is never below 0, so a chance of 0 always fails.
  return engine::Random::Range(0.0f, 100.0f) < UpgradeChance(type);
}

int PowerUpManager::BoostAttack(int offset) const { return LevelAbove(PowerUpTypes::attackBoost, offset); }

float PowerUpManager::BoostHealth(int offset) const {
  const int level = LevelAbove(PowerUpTypes::healthBoost, offset);
  // Not taken gives 0; level 1 gives 25, and each further level adds 5.
  return level <= 0 ? 0 : 5 * static_cast<float>(level) + 20;
}

float PowerUpManager::BoostFireRate(int offset) const {
  // Each level adds half a shot, so level 3 gives 1.5.
  return static_cast<float>(LevelAbove(PowerUpTypes::fireRateBoost, offset)) * 0.5f;
}

int PowerUpManager::BerserkerBoostAttack(int offset) const {
  return engine::SaturatingMultiply(LevelAbove(PowerUpTypes::berserkerAttack, offset), 2);
}

int PowerUpManager::BonusTokenDrop(int offset) const { return LevelAbove(PowerUpTypes::tokenBoost, offset); }

int PowerUpManager::BonusAmmoDrop(int offset) const { return LevelAbove(PowerUpTypes::boxesBoost, offset); }

float PowerUpManager::SlowDebuff(int offset) const {
  const int level = LevelAbove(PowerUpTypes::slowDebuff, offset);
  // Level 1 gives 0.90 and each level takes off 0.05, down to 0.50 at level 9, where
  // `PowerUpMaxed` reports the top.
  return level <= 0 ? 1 : 0.95f - 0.05f * static_cast<float>(level);
}

}  // namespace game
