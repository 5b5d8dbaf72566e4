#pragma once

#include "engine/scene/single_instance.h"

namespace engine {
class CameraBlends;
class CameraRig;
}  // namespace engine

namespace game {

class NewOnboardingManager;

/// Chooses the state that the main scene opens in, once every other component has started.
class GameManager final : public engine::SingleInstance<GameManager> {
 public:
  static void Describe(engine::Type<GameManager>& type);

  /// Whether the player is still in the tutorial's first run.
  static bool OnboardingScene();

 private:
  void OnStart() override;
  /// The camera cuts to the menu, and blends again from the next frame.
  engine::Routine CutToMenu();

  engine::Ref<NewOnboardingManager> newOnboardingManager;
  engine::Ref<engine::CameraRig> cameraRig;
  engine::Ref<engine::CameraBlends> normalBlends;
  engine::Ref<engine::CameraBlends> cutBlends;
};

}  // namespace game
