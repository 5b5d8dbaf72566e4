#pragma once

#include <vector>

#include "engine/scene/prefab.h"

namespace game {

/// Replaces its object's children with one of several sceneries, a frame after it starts.
class LevelEnvironment final : public engine::Component {
 public:
  static void Describe(engine::Type<LevelEnvironment>& type);

 private:
  void OnStart() override { StartRoutine(Load()); }
  engine::Routine Load();

  std::vector<engine::Ref<engine::Prefab>> environments;
  int environmentId = 0;
};

}  // namespace game
