#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
class ParticleSystem;
}  // namespace engine

namespace game {

/// Plays a spark under the finger at every press.
class TapFxPosition final : public engine::Component {
 public:
  static void Describe(engine::Type<TapFxPosition>& type);

 private:
  void OnUpdate() override;

  engine::Ref<engine::ParticleSystem> particleSystem;
  engine::Ref<engine::Camera> camera;
};

}  // namespace game
