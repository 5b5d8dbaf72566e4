#include "game/run/balancing/world.h"

namespace game {

void Wave::Describe(engine::Type<Wave>& type) {
  type.Field("enemiesSpawned", &Wave::enemiesSpawned);
  type.Field("enemyRates", &Wave::enemyRates);
}

void TurretDropRate::Describe(engine::Type<TurretDropRate>& type) {
  type.Field("turretType", &TurretDropRate::turretType);
  type.Field("dropChance", &TurretDropRate::dropChance);
}

}  // namespace game
