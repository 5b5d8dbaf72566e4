#pragma once

#include "engine/scene/component.h"

namespace engine {
class Spline;
}  // namespace engine

namespace game {

class Stacker;

/// Carries items one by one from one pile to another; one in every frame while the run is sped up.
class ConveyorBelt final : public engine::Component {
 public:
  static void Describe(engine::Type<ConveyorBelt>& type);

  /// Sends one item, if there is one.
  void StartTransporting();

 private:
  void OnUpdate() override;

  /// Seconds between two departures.
  float transportingRate = 0.3f;
  /// Seconds that one ride takes.
  float transportingSpeed = 5;
  engine::Ref<engine::Spline> spline;
  engine::Ref<Stacker> firstStacker;
  engine::Ref<Stacker> lastStacker;

  float m_timer = 0;
};

}  // namespace game
