#include "game/shell/settings/button_toggle.h"

#include <fmt/format.h>

#include "engine/render/assets/sprite.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/tweens.h"
#include "game/run/balancing/dvr.h"
#include "game/run/save/save_manager.h"
#include "game/shell/analytics/studio_analytics.h"

namespace game {

void ButtonToggle::Describe(engine::Type<ButtonToggle>& type) {
  type.Field("icon", &ButtonToggle::icon);
  type.Field("spriteON", &ButtonToggle::spriteON);
  type.Field("spriteOFF", &ButtonToggle::spriteOFF);
  type.Field("slider", &ButtonToggle::slider).Default("*");
  type.Field("parentToDisable", &ButtonToggle::parentToDisable).Default(".");
  type.Operation("OnClick", &ButtonToggle::OnClick);
}

void ButtonToggle::OnEnable() {
  ShowIcon();
  slider->SetValue(Setting() ? 1 : 0);
}

void ButtonToggle::OnStart() { parentToDisable->SetActive(IsOffered()); }

void ButtonToggle::OnClick() {
  const bool isOn = Setting() = !Setting();
  ShowIcon();
  engine::tween::Kill(slider);
  engine::tween::Slide(slider, isOn ? 1 : 0, 0.3f).Unscaled();
  StudioAnalytics::TrackDesignEventWithPlaytime(fmt::format("Settings:{}:{}", SettingName(), isOn ? "ON" : "OFF"));
}

void ButtonToggle::ShowIcon() { icon->SetSprite(Setting() ? spriteON : spriteOFF); }

bool& ButtonToggleHaptic::Setting() const { return PlayerSettings().isVibrationsOn; }

bool ButtonToggleHaptic::IsOffered() const {
  return DVR::HAPTIC_MOVE_BOX() || DVR::HAPTIC_TAKE_DAMAGE() || DVR::HAPTIC_TAP_SCREEN();
}

bool& ButtonToggleSound::Setting() const { return PlayerSettings().isSoundsOn; }

bool ButtonToggleSound::IsOffered() const { return DVR::SFX_ENABLED(); }

}  // namespace game
