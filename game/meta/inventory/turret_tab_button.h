#pragma once

#include "engine/scene/component.h"

namespace engine {
class Sprite;
namespace ui {
class Button;
class Graphic;
class Image;
}  // namespace ui
}  // namespace engine

namespace game {

/// A tab at the top of the inventory.
class TurretTabButton final : public engine::Component {
 public:
  static void Describe(engine::Type<TurretTabButton>& type);

  void TabButtonInteracted(bool pressed) { pressed ? Pressed() : Unpressed(); }
  void Pressed();
  /// Does nothing while the tab is locked.
  void Unpressed();

  void Lock();
  /// With `playAnimation` it keeps its locked look until `UnlockAnimation` has run.
  void Unlock(bool playAnimation);
  void UnlockAnimation();

 private:
  void ShowLock(bool shown);

  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::ui::Image> imageButton;
  engine::Ref<engine::Sprite> spritePressed;
  engine::Ref<engine::Sprite> spriteUnpressed;
  engine::Ref<engine::Sprite> spriteLocked;
  engine::Ref<engine::Object> unlockedVisuals;
  engine::Ref<engine::ui::Graphic> imageTurret;
  engine::Ref<engine::ui::Graphic> textUnlock;
  engine::Ref<engine::Object> lockedVisuals;
  engine::Ref<engine::ui::Graphic> imageLock;
  engine::Ref<engine::ui::Graphic> textLock;
  bool locked = false;
};

}  // namespace game
