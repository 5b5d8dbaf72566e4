/*
 * Lists the fields of a chapter and of its spawn rates for the engine's type description, each
 * under its C++ name.
 */
#include "game/run/balancing/chapter.h"

namespace game {

void EnemySpawnRate::Describe(engine::Type<EnemySpawnRate>& type) {
  type.Field("waveCount", &EnemySpawnRate::waveCount);
  type.Field("enemyRates", &EnemySpawnRate::enemyRates);
}

// All of these except enemySpawnRates are members inherited from World.
void Chapter::Describe(engine::Type<Chapter>& type) {
  type.Field("title", &Chapter::title);
  type.Field("theme", &Chapter::theme);
  type.Field("waveDuration", &Chapter::waveDuration);
  type.Field("waves", &Chapter::waves);
  type.Field("tokenRates", &Chapter::tokenRates);
  type.Field("tokenDrops", &Chapter::tokenDrops);
  type.Field("turretsDropped", &Chapter::turretsDropped);
  type.Field("enemySpawnRates", &Chapter::enemySpawnRates);
}

}  // namespace game
