#pragma once

#include "engine/scene/component.h"
#include "game/run/save/records/turret_type.h"

namespace engine {
class ParticleSystem;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class TurretVisualSelector;

/// The 3D stand of an equip slot, or of the turret whose card is open.
class TurretPedestal final : public engine::Component {
 public:
  static void Describe(engine::Type<TurretPedestal>& type);

  /// Spins in the turret of its slot.
  void SetVisual();
  /// Shows a turret to the single preview's camera, at once.
  void SetVisual(TurretType turretType);

  void SelectionAnimation();
  /// Invites a tap, unless it is locked.
  void StartBounceAnimation();
  void StopBounceAnimation();

  /// Tells the progress that opens the slot.
  void Lock(int world, int wave);
  void Unlock();
  bool Locked() const { return locked; }

  engine::Ref<TurretVisualSelector> Visual;
  /// The single preview's only.
  engine::Ref<engine::ParticleSystem> levelUpFX;

 private:
  void ResetScale(float scale);
  void ShowArrow(bool shown);

  int TurretIndex = 0;
  // The equip slots' only.
  engine::Ref<engine::Object> arrow;
  engine::Ref<engine::Object> lockedMessage;
  engine::Ref<engine::ui::Text> lockedText;

  bool locked = false;
};

}  // namespace game
