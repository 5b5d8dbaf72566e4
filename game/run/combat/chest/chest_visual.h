#pragma once

#include "engine/render/drawables/particle_system.h"
#include "engine/scene/component.h"

namespace game {

/// Lets the chest's opening animation set its sparkle off.
class ChestVisual final : public engine::Component {
 public:
  static void Describe(engine::Type<ChestVisual>& type) {
    type.Field("FX", &ChestVisual::FX);
    type.Operation("TriggerFX", &ChestVisual::TriggerFX);
  }

  void TriggerFX() { FX->Play(); }

 private:
  engine::Ref<engine::ParticleSystem> FX;
};

}  // namespace game
