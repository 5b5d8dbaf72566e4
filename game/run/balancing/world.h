#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/type.h"
#include "game/run/balancing/theme.h"
#include "game/run/save/records/turret_type.h"

namespace game {

inline constexpr int kEnemyTierCount = 4;

/// One value for each enemy tier, the weakest first.
template <class T>
using ByEnemyTier = std::array<T, kEnemyTierCount>;

/// A spawn rolls a whole number from 0 up to this.
inline constexpr int kSpawnRolls = 100;

/// The tier of an enemy that a spawn's roll sends: the first whose chance, added to those of the weaker tiers, exceeds
/// the roll. Nothing when the chances are spent below it, and the roll sends nobody.
std::optional<int> TierForRoll(const ByEnemyTier<float>& rates, int roll);

struct Wave {
  static void Describe(engine::Type<Wave>& type);

  /// Of the `kSpawnRolls` rolls, those that send an enemy.
  int SendingRolls() const;

  int enemiesSpawned = 0;
  /// The chance, in percent, that a spawned enemy has each tier.
  ByEnemyTier<float> enemyRates{};
};

/// An entry of a chest's drop pool.
struct TurretDropRate {
  static void Describe(engine::Type<TurretDropRate>& type);

  TurretType turretType;
  /// In percent.
  int dropChance = 0;
};

/// The balancing of one world. One that was loaded has at least one wave and a positive wave duration.
struct World {
  std::string title{};
  Theme theme = Theme::Desert;
  /// In seconds.
  int waveDuration = 0;
  std::vector<Wave> waves{};
  /// The chance, in percent, that an enemy drops tokens, and how many it then drops.
  ByEnemyTier<float> tokenRates{50, 40, 30, 50};
  ByEnemyTier<int> tokenDrops{2, 3, 4, 6};
  std::vector<TurretDropRate> turretsDropped{};
  ByEnemyTier<int> enemiesHealth{20, 50, 75, 150};
};

}  // namespace game
