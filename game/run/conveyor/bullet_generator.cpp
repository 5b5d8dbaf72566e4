/*
 * Creates all ammunition up front and hands it out by switching hidden items on and stacking them
 * on the first pile. An item's active flag is the only record of whether it is free, so whoever
 * hides an item makes it available again. Each wave start reopens production through the enemy
 * generator's event.
 */
#include "game/run/conveyor/bullet_generator.h"

#include <cmath>

#include "engine/core/saturating.h"
#include "engine/motion/tween.h"
#include "engine/scene/prefab.h"
#include "game/game_references.h"
#include "game/run/boosters/booster_manager.h"
#include "game/run/combat/enemies/enemy_pool.h"
#include "game/run/combat/turrets/bullet.h"
#include "game/run/combat/waves/enemy_generator.h"
#include "game/run/conveyor/stacker.h"
#include "game/run/power_ups/power_up_manager.h"

namespace game {
namespace {

struct AmmunitionTier {
  int poolSize;
  float damage;
};
// Indexed by tier - 1, in step with the prefabs and the pools. The sizes cap how many items of a
// tier can be in play at once.
constexpr std::array<AmmunitionTier, 4> kTiers{{{500, 5}, {400, 20}, {300, 60}, {100, 90}}};

// The additions come first, then the factor, then rounding up: 3 items with bonuses of 1 and 1 and
// a factor of 1.5 give 7.5, so 8.
int WithBonuses(int count) {
  const PowerUpManager& powerUps = *PowerUpManager::Instance();
  const float items = static_cast<float>(count) + static_cast<float>(powerUps.BonusAmmoDrop(0)) +
                      static_cast<float>(References().BoosterManager->BoostAmmoProduction);
  return engine::SaturatingCast<int>(std::ceil(powerUps.RVComebackAmmoBoost * items));
}

}  // namespace

void BulletGenerator::Describe(engine::Type<BulletGenerator>& type) {
  type.Field("bulletTier1Prefab", &BulletGenerator::bulletTier1Prefab);
  type.Field("bulletTier2Prefab", &BulletGenerator::bulletTier2Prefab);
  type.Field("bulletTier3Prefab", &BulletGenerator::bulletTier3Prefab);
  type.Field("bulletTier4Prefab", &BulletGenerator::bulletTier4Prefab);
  type.Field("firstStacker", &BulletGenerator::firstStacker);
  type.Operation("ClearBullets", &BulletGenerator::ClearBullets);
}

void BulletGenerator::OnStart() {
  const std::array prefabs{bulletTier1Prefab, bulletTier2Prefab, bulletTier3Prefab, bulletTier4Prefab};
  for (std::size_t tier = 0; tier < pools.size(); ++tier) {
    pools[tier].resize(kTiers[tier].poolSize);
    for (auto& item : pools[tier]) item = prefabs[tier]->InstantiateHidden(&GetObject())->Get<Bullet>();
  }
  References().enemyGenerator->onWaveStarted.Subscribe(this, &BulletGenerator::StartBulletGeneration);
}

bool BulletGenerator::MayGenerate() const {
  // The flag alone is enough. Once it is cleared, both other conditions must hold, so leftover
  // enemies keep production going after a stop.
  return m_canGenerate ||
         (!PowerUpManager::Instance()->WindowActive && !EnemyPool::Instance()->activeEnemies().empty());
}

void BulletGenerator::GenerateBullets(int count, int tier) {
  if (!MayGenerate()) return;
  const int wanted = WithBonuses(count);
  // Tiers count from 1, so tier 4 uses pools[3]. A tier outside the range stacks nothing, yet the
  // event below is still raised.
  if (tier >= 1 && tier <= std::ssize(pools)) {
    int missing = wanted;
    for (Bullet* bullet : pools[tier - 1]) {
      if (missing <= 0) break;
      engine::Object& item = bullet->GetObject();
      if (item.IsActiveSelf()) continue;
      // Activation follows the reset of damage and position, so a reused item never appears with
      // what it had in its last use.
      bullet->damage = kTiers[tier - 1].damage;
      item.SetLocalPosition({0, 0, 0});
      item.SetActive(true);
      firstStacker->Stack(item);
      --missing;
    }
  }
  // Reports the wanted number even when the pool ran short: with 8 wanted and 5 free, 5 are
  // stacked and listeners get 8.
  onBulletGenerated.Raise(wanted);
}

void BulletGenerator::ClearBullets() {
  for (const auto& pool : pools) {
    for (const Bullet* bullet : pool) {
      engine::Object& item = bullet->GetObject();
      if (!item.IsActiveSelf()) continue;
      // Ends a flight or belt ride before the item is hidden, since the end of a ride stacks the
      // item on the last pile. The piles' own lists are not touched here; Stacker::ClearStacker
      // empties those.
      engine::tween::Kill(item);
      item.SetActive(false);
    }
  }
}

}  // namespace game
