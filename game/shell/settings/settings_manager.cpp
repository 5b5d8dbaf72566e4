/*
 * Slides a sound toggle out and back while fading its images, and copies its state to and from the
 * saved sound setting. One flag gives the direction, and each click flips it and restarts the
 * animations towards the new end.
 */
#include "game/shell/settings/settings_manager.h"

#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/tweens.h"
#include "game/run/save/save_manager.h"

namespace game {
namespace {

constexpr float kSlideOutY = -80;

}  // namespace

void SettingsManager::Describe(engine::Type<SettingsManager>& type) {
  type.Field("soundToggle", &SettingsManager::soundToggle);
  type.Field("tweenDuration", &SettingsManager::tweenDuration);
  type.Operation("OnSettingsClick", &SettingsManager::OnSettingsClick);
  type.Operation("ChangeSoundToggle", &SettingsManager::ChangeSoundToggle);
}

void SettingsManager::OnStart() { soundToggle->SetOn(PlayerSettings().isSoundsOn); }

void SettingsManager::OnSettingsClick() {
  settingsToggle = !settingsToggle;
  engine::Object& toggle = soundToggle->GetObject();
  // Activated before sliding out so that the movement is seen. On the way back it stays active
  // until the slide completes.
  if (settingsToggle) toggle.SetActive(true);

  engine::tween::Kill(toggle);
  // The completion reads the flag when it fires, so the object stays active at -80 and is hidden
  // at 0.
  engine::tween::AnchoredMoveY(&soundToggle->GetRect(), settingsToggle ? kSlideOutY : 0, tweenDuration)
      .SetEase(engine::Ease::OutSine)
      .OnComplete(this, [this] { soundToggle->GetObject().SetActive(settingsToggle); });
  FadeImages(toggle, settingsToggle ? 1 : 0);
}

void SettingsManager::ChangeSoundToggle(bool isOn) { PlayerSettings().isSoundsOn = isOn; }

void SettingsManager::FadeImages(engine::Object& object, float endValue) const {
  // Inactive children are included, so that one enabled later has the right opacity.
  for (engine::ui::Image* image : object.GetAllInChildren<engine::ui::Image>(engine::Inactive::kInclude)) {
    engine::tween::Kill(image);
    engine::tween::Fade(image, endValue, tweenDuration);
  }
}

}  // namespace game
