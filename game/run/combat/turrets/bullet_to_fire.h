#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "game/run/combat/bullet_setup.h"

namespace game {

class Enemy;

/// A projectile. Showing it launches it; it hides itself when it is spent.
class BulletToFire final : public engine::Component, public engine::TriggerListener {
 public:
  static void Describe(engine::Type<BulletToFire>& type);

  /// Given by the shooter before the projectile is shown.
  BulletSetup setup;

 private:
  void OnEnable() override;
  void OnFixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Routine Expire();
  void Hit(Enemy& enemy);
  /// Turns towards an enemy nearby that it has not bounced from; false when there is none.
  bool BounceFrom(const Enemy& enemy);

  /// World units for each fixed step.
  float speed = 2;
  float bouncingRange = 2;
  int maxBouncingCount = 5;

  int m_currentBouncingCount = 0;
  std::vector<engine::Ref<const engine::Object>> m_bouncedEnemies;
};

}  // namespace game
