/*
 * Shows short effects at a given position, reusing hidden copies. Each Play takes a copy from its
 * own pool, and ShowAt places it.
 */
#include "game/run/combat/effects/effect_pools.h"

namespace game {
namespace {

/// The effect hides itself when it has run out.
void ShowAt(engine::Object* effect, engine::Vec3 position) {
  // Null when all 50 copies are showing; the effect is then left out.
  if (!effect) return;
  // Moved while still hidden, so that it doesn't show at its previous place.
  effect->SetPosition(position);
  effect->SetActive(true);
}

}  // namespace

void BulletHitFX::Describe(engine::Type<BulletHitFX>& type) { type.Field("hitFXPrefab", &BulletHitFX::hitFXPrefab); }

void BulletHitFX::Play(engine::Vec3 position) { ShowAt(m_hitFX.FirstHidden(*hitFXPrefab, GetObject()), position); }

void EnemyDisablingFX::Describe(engine::Type<EnemyDisablingFX>& type) {
  type.Field("enemyDisappearFXPrefab", &EnemyDisablingFX::enemyDisappearFXPrefab);
}

void EnemyDisablingFX::Play(engine::Vec3 position) {
  ShowAt(m_enemyDisappearFX.FirstHidden(*enemyDisappearFXPrefab, GetObject()), position);
}

}  // namespace game
