#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/routine.h"
#include "sdk/core/scene/loading/levels.h"
#include "sdk/core/scene/loading/loading_progress.h"

namespace engine {
class Object;
}  // namespace engine

namespace sdk {

class LoadingScreen;
struct Loading;

/// Lets a hook choose another level than the one that was asked for.
struct LoadingCustomActionsBeforeLoadingNextSceneResponse {
  bool LevelInfoOverriden() const { return NewLevelInfo && NewLevelInfo != LevelInfo; }

  engine::Ref<sdk::LevelInfo> LevelInfo;
  engine::Ref<sdk::LevelInfo> NewLevelInfo{};
};

// The loading waits for a hook's routine, and keeps the arguments alive that long. An exception is logged, and the
// loading goes on.
using LoadingCodeInjectionAsync = std::function<engine::Routine(const Loading& loading)>;
using LoadingCodeInjectionBeforeLoadingNextScene = std::function<engine::Routine(
    const Loading& loading, LoadingCustomActionsBeforeLoadingNextSceneResponse& response)>;

struct LoadingSettings {
  static void Describe(engine::Type<LoadingSettings>& type);

  std::string ToString() const;

  bool UseAsyncLoad = false;
  /// Closes the old scene before the new one is read.
  bool CleanMemoryBetweenScenes = false;
  /// A screen in an open scene, which the loading takes over. Without one, the manager's default is used.
  engine::Ref<sdk::LoadingScreen> LoadingScreen{};

  // Each may be empty.
  /// Before the screen covers the old scene, and after it has.
  LoadingCodeInjectionAsync PreLoadingStarts{};
  LoadingCodeInjectionAsync LoadingStarted{};
  LoadingCodeInjectionBeforeLoadingNextScene LoadingCustomActionsBeforeLoadingNextScene{};
  /// After the screen has uncovered the new scene.
  LoadingCodeInjectionAsync LoadingFinished{};
};

/// One loading, as its hooks, its screen and the scene's initialisers see it.
struct Loading {
  LoadingSettings settings;
  std::shared_ptr<LoadingProgress> progress;
  engine::Ref<LevelInfo> level;
};

/// A component that has work to do while the loading screen still covers its scene.
class ISceneInitializator {
 public:
  virtual engine::Routine InitializeBeforeLoadingEnds(const Loading& loading) = 0;

 protected:
  ~ISceneInitializator() = default;
};

}  // namespace sdk
