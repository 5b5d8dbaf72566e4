#pragma once

#include "engine/scene/component.h"

namespace sdk {
class LevelCollection;
class LevelInfo;
}  // namespace sdk

namespace game {

/// Lets bindings load levels.
class LevelHelper final : public engine::Component {
 public:
  static void Describe(engine::Type<LevelHelper>& type);

  void LoadLevel(sdk::LevelInfo* level);
  /// After the collection's last level comes its first. This and `ReloadLevel` need a current level.
  void LoadNextLevel(sdk::LevelCollection* collection);
  void ReloadLevel();
};

}  // namespace game
