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
  virtual bool& Setting() const = 0;
  /// As analytics call it.
  virtual std::string_view SettingName() const = 0;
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
};

class ButtonToggleHaptic final : public ButtonToggle {
 private:
  bool& Setting() const override;
  std::string_view SettingName() const override { return "Haptics"; }
  bool IsOffered() const override;
};

class ButtonToggleSound final : public ButtonToggle {
 private:
  bool& Setting() const override;
  std::string_view SettingName() const override { return "Sound"; }
  bool IsOffered() const override;
};

}  // namespace game
