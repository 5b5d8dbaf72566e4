#pragma once

#include "engine/scene/single_instance.h"

namespace game {

/// Chooses the state that the main scene opens in, once every other component has started.
class GameManager final : public engine::SingleInstance<GameManager> {
 public:
  static void Describe(engine::Type<GameManager>& type);

  /// Whether the player is still in the tutorial's first run.
  static bool OnboardingScene();

 private:
  void OnStart() override;
};

}  // namespace game
