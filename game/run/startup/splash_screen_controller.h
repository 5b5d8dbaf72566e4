#pragma once

#include "engine/scene/component.h"

namespace sdk {
class LevelCollection;
class LoadingScreen;
}  // namespace sdk

namespace game {

/// The splash scene: loads the collection's first level behind its own loading screen.
class SplashScreenController final : public engine::Component {
 public:
  static void Describe(engine::Type<SplashScreenController>& type);

 private:
  void OnStart() override;

  engine::Ref<sdk::LevelCollection> m_levelCollection;
  engine::Ref<sdk::LoadingScreen> m_splashLoadingScreen;
};

}  // namespace game
