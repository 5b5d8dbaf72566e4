#include "game/run/startup/default_loading_screen.h"

#include "engine/scene/object.h"
#include "sdk/core/scene/routines/value_tweens.h"

namespace game {

void DefaultLoadingScreen::Describe(engine::Type<DefaultLoadingScreen>& type) {
  type.Base<sdk::LoadingScreen>();
  type.Field("mask", &DefaultLoadingScreen::mask);
  type.Field("animationTime", &DefaultLoadingScreen::animationTime);
  type.Field("maxScale", &DefaultLoadingScreen::maxScale);
}

engine::Routine DefaultLoadingScreen::FadeIn() { return ScaleMask(maxScale, 0, true); }

// In real time: the main scene may open with a popup that pauses the game, and the cover would stay over it.
engine::Routine DefaultLoadingScreen::FadeOut() { return ScaleMask(0, maxScale, false); }

engine::Routine DefaultLoadingScreen::ScaleMask(float from, float to, bool useTimeScale) {
  const auto setScale = [mask = mask](float scale) {
    if (mask) mask->SetLocalScale(scale);
  };
  return sdk::Tween::Interpolate<float>(setScale, engine::Lerp<float>, from, to, animationTime, useTimeScale);
}

}  // namespace game
