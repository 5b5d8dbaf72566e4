#pragma once

#include "engine/scene/component.h"

namespace engine {
class Sprite;
namespace ui {
class Image;
class Slider;
}  // namespace ui
}  // namespace engine

namespace game {

/// A switch for one saved setting. It changes the live save, and does not write the file.
class ButtonToggle : public engine::Component {
 public:
  static void Describe(engine::Type<ButtonToggle>& type);

  void OnClick();

 private:
  virtual bool SavedState() const = 0;
  virtual void OnSetActive() = 0;
  virtual void OnSetInactive() = 0;
  /// False while remote switches leave the setting nothing to act on.
  virtual bool IsOffered() const = 0;

  void OnEnable() override;
  void OnStart() override;
  void ShowIcon();

  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::Sprite> spriteON;
  engine::Ref<engine::Sprite> spriteOFF;
  engine::Ref<engine::ui::Slider> slider;
  /// The switch's row, which is hidden unless the setting is offered.
  engine::Ref<engine::Object> parentToDisable;

  bool Active = false;
};

class ButtonToggleHaptic final : public ButtonToggle {
 private:
  bool SavedState() const override;
  void OnSetActive() override;
  void OnSetInactive() override;
  bool IsOffered() const override;
};

class ButtonToggleSound final : public ButtonToggle {
 private:
  bool SavedState() const override;
  void OnSetActive() override;
  void OnSetInactive() override;
  bool IsOffered() const override;
};

}  // namespace game
