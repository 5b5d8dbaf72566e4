#pragma once

#include <array>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class Prefab;
}  // namespace engine

namespace game {

class Bullet;
class Stacker;

/// Hands out ammunition from a fixed pool for each tier. Hiding an item returns it.
class BulletGenerator final : public engine::Component {
 public:
  static void Describe(engine::Type<BulletGenerator>& type);

  /// Stacks `count` items of `tier` (1 to 4), and what power-ups and boosters add, as far as the pool reaches.
  void GenerateBullets(int count, int tier);
  /// Until the next wave starts, boxes produce only while there are enemies and the power-up window is closed.
  void StopBulletGeneration() { m_canGenerate = false; }
  void StartBulletGeneration() { m_canGenerate = true; }
  /// Stops and hides every item, wherever it is.
  void ClearBullets();

  /// With the number of items asked for, bonuses included.
  engine::Event<int> onBulletGenerated;

 private:
  void OnStart() override;

  bool MayGenerate() const;

  engine::Ref<engine::Prefab> bulletTier1Prefab, bulletTier2Prefab, bulletTier3Prefab, bulletTier4Prefab;
  engine::Ref<Stacker> firstStacker;

  std::array<std::vector<engine::Ref<Bullet>>, 4> pools;
  bool m_canGenerate = true;
};

}  // namespace game
