#pragma once

#include "engine/scene/component.h"
#include "game/run/combat/bullet_setup.h"

namespace game {

/// A pooled carrier of the novas. It is shown while it is in use.
class EnemyDeathEffect final : public engine::Component {
 public:
  static void Describe(engine::Type<EnemyDeathEffect>& type);

  /// Does nothing for a death type without a nova.
  void Play(engine::Vec3 position, DeathType type);

 private:
  engine::Object* NovaOf(DeathType type) const;
  engine::Routine Show(engine::Ref<engine::Object> nova);

  engine::Ref<engine::Object> freezingNova, burningNova, electricNova, poisongNova, VIPExplosionNova;
};

}  // namespace game
