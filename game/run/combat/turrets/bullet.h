#pragma once

#include "engine/scene/component.h"

namespace game {

/// One item of ammunition, on its way from the board to a turret.
class Bullet final : public engine::Component {
 public:
  static void Describe(engine::Type<Bullet>& type) { type.Field("damage", &Bullet::damage); }

  float damage = 5;
};

}  // namespace game
