#pragma once

#include <vector>

#include "engine/scene/asset.h"
#include "game/run/balancing/world.h"

namespace game {

struct EnemySpawnRate {
  static void Describe(engine::Type<EnemySpawnRate>& type);

  int waveCount = 0;
  std::vector<float> enemyRates{60, 25, 10, 5};
};

/// A world written as a table asset. The game itself takes its worlds from the balancing text.
class Chapter final : public engine::Asset, public World {
 public:
  static void Describe(engine::Type<Chapter>& type);

  std::vector<EnemySpawnRate> enemySpawnRates = std::vector<EnemySpawnRate>(1);
};

}  // namespace game
