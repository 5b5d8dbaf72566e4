/*
 * Switches one saved on/off setting. The base class holds the whole flow: enabling reads the saved
 * state, and a click flips it, updates the icon and slider and then calls one of two hooks.
 * Subclasses supply those hooks, which write the setting and report an analytics event, and also
 * decide whether the row is shown.
 */
#include "game/shell/settings/button_toggle.h"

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
  // Read again on each enable, so a change made elsewhere while this was disabled shows up. The
  // slider jumps to its end here instead of sliding.
  Active = SavedState();
  ShowIcon();
  slider->SetValue(Active ? 1 : 0);
}

void ButtonToggle::OnStart() { parentToDisable->SetActive(IsOffered()); }

void ButtonToggle::OnClick() {
  Active = !Active;
  ShowIcon();
  // Without this, a second click within 0.3 seconds would leave two tweens pulling the slider to
  // opposite ends.
  engine::tween::Kill(slider);
  // Unscaled time keeps the slide moving while game time is stopped.
  engine::tween::Slide(slider, Active ? 1 : 0, 0.3f).Unscaled();
  // The hook must write the setting before the commit below.
  Active ? OnSetActive() : OnSetInactive();
  // The player's choice lasts from the frame it is made, as a grant does.
  SaveManager::Commit();
}

void ButtonToggle::ShowIcon() { icon->SetSprite(Active ? spriteON : spriteOFF); }

bool ButtonToggleHaptic::SavedState() const { return PlayerSettings().isVibrationsOn; }

void ButtonToggleHaptic::OnSetActive() {
  PlayerSettings().isVibrationsOn = true;
  StudioAnalytics::TrackDesignEventWithPlaytime("Settings:Haptics:ON");
}

void ButtonToggleHaptic::OnSetInactive() {
  PlayerSettings().isVibrationsOn = false;
  StudioAnalytics::TrackDesignEventWithPlaytime("Settings:Haptics:OFF");
}

bool ButtonToggleHaptic::IsOffered() const {
  // One of the three haptic switches is enough to keep the row.
  return DVR::HAPTIC_MOVE_BOX() || DVR::HAPTIC_TAKE_DAMAGE() || DVR::HAPTIC_TAP_SCREEN();
}

bool ButtonToggleSound::SavedState() const { return PlayerSettings().isSoundsOn; }

void ButtonToggleSound::OnSetActive() {
  PlayerSettings().isSoundsOn = true;
  StudioAnalytics::TrackDesignEventWithPlaytime("Settings:Sound:ON");
}

void ButtonToggleSound::OnSetInactive() {
  PlayerSettings().isSoundsOn = false;
  StudioAnalytics::TrackDesignEventWithPlaytime("Settings:Sound:OFF");
}

bool ButtonToggleSound::IsOffered() const { return DVR::SFX_ENABLED(); }

}  // namespace game
