#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/meta/inventory/turret_pedestal.h"

namespace game {

/// The stage of the three equipped turrets.
class Turret3DPreviewManager final : public engine::Component {
 public:
  static void Describe(engine::Type<Turret3DPreviewManager>& type);

  /// Switches from the run's light to the stage's, or back.
  void SetLit(bool lit);

  /// In the order of the slots.
  std::array<engine::Ref<TurretPedestal>, 3> Pedestals;

 private:
  void OnCreate() override;
  void ShowOnPedestal(TurretType turretType, int index);

  engine::Ref<engine::Object> TurretDirectionalLight;
  engine::Ref<engine::Object> InGameDirectionalLight;
};

}  // namespace game
