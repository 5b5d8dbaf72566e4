#pragma once

#include "engine/scene/component.h"

namespace game {

/// The loader scene: gives the remote variables a moment to arrive, parses the balancing and opens the main scene.
class GameLoader final : public engine::Component {
 public:
  /// Seconds from the app's start to this scene's first frame.
  static float& TimeToLoadGameLoaderScene();

 private:
  void OnStart() override;
  engine::Routine LoadGame();
};

}  // namespace game
