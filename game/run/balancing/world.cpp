/*
 * Turns a wave's tier chances into the outcome of a whole-number roll, and describes the records'
 * fields to the engine.
 */
#include "game/run/balancing/world.h"

namespace game {

std::optional<int> TierForRoll(const ByEnemyTier<float>& rates, int roll) {
  float sum = 0;
  // With rates 50, 30, 0 and 0, roll 49 gives index 0, roll 50 gives index 1, and rolls 80 to 99
  // send nobody.
  for (int tierIndex = 0; tierIndex < kEnemyTierCount; ++tierIndex) {
    sum += rates[tierIndex];
    if (sum > static_cast<float>(roll)) return tierIndex;
  }
  return std::nullopt;
}

int Wave::SendingRolls() const {
  int sending = 0;
  for (int roll = 0; roll < kSpawnRolls; ++roll) sending += TierForRoll(enemyRates, roll).has_value();
  return sending;
}

void Wave::Describe(engine::Type<Wave>& type) {
  type.Field("enemiesSpawned", &Wave::enemiesSpawned);
  type.Field("enemyRates", &Wave::enemyRates);
}

void TurretDropRate::Describe(engine::Type<TurretDropRate>& type) {
  type.Field("turretType", &TurretDropRate::turretType);
  type.Field("dropChance", &TurretDropRate::dropChance);
}

}  // namespace game
