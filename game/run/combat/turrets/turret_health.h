#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/run/combat/bullet_setup.h"
#include "game/run/combat/copy_pool.h"

namespace game {

class Enemy;
class Turret;

/// Deals the damage of enemies that reach the defence line, and notices when no turret is left.
class TurretHealth final : public engine::Component {
 public:
  static void Describe(engine::Type<TurretHealth>& type);

  void OnEnemyAttacked(Enemy& enemy, DamageType damageType);
  /// When no turret stands, opens the offer to revive them all, which may end the run at once, and returns true.
  bool CheckIfAllTurretsDown();
  /// Takes back the offers to revive one turret.
  void HideReviveOffers();
  void ResetHealth(bool resetReviveFlags);
  /// Stands the gunners up again.
  void ResetAnimators();

  engine::Event<Turret*> onTurretDestroyed;

 private:
  engine::Routine ShowDamageNumber(engine::Vec3 position);

  float damageDealPerEnemy = 5;
  engine::Ref<engine::Prefab> loseMoneyCanvasPrefab;
  engine::Ref<engine::Object> loseMoneyParent;

  CopyPool<> m_loseMoneyCanvases{50};
};

}  // namespace game
