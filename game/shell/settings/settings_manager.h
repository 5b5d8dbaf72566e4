#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Toggle;
}  // namespace engine::ui

namespace game {

/// A settings button for screens without a popup: it slides a sound toggle out from under itself, and back.
class SettingsManager final : public engine::Component {
 public:
  static void Describe(engine::Type<SettingsManager>& type);

  /// A slide that is under way turns round where it stands.
  void OnSettingsClick();
  void ChangeSoundToggle(bool isOn);

 private:
  void OnStart() override;
  void FadeImages(engine::Object& object, float endValue) const;

  engine::Ref<engine::ui::Toggle> soundToggle;
  float tweenDuration = 0.5f;

  /// Whether the toggle is out, or on its way there.
  bool settingsToggle = false;
};

}  // namespace game
