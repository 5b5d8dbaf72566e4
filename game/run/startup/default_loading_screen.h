#pragma once

#include "sdk/core/scene/loading/loading_screen.h"

namespace game {

/// Closes and opens like an iris, by scaling the hole in its cover.
class DefaultLoadingScreen final : public sdk::LoadingScreen {
 public:
  static void Describe(engine::Type<DefaultLoadingScreen>& type);

 private:
  engine::Routine FadeIn() override;
  engine::Routine FadeOut() override;
  engine::Routine ScaleMask(float from, float to, bool useTimeScale);

  engine::Ref<engine::Object> mask;
  float animationTime = 0.5f;
  float maxScale = 5;
};

}  // namespace game
