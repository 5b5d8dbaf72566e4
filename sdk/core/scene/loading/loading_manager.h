#pragma once

#include "engine/core/global.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/prefab.h"
#include "engine/scene/single_instance.h"
#include "sdk/core/scene/loading/loading_screen.h"

namespace sdk {

/// Moves the game from one level to the next behind a loading screen, one loading at a time. It outlives scene loads.
/// Every failure is logged; a failed loading may go on to a fallback level. Main thread only.
class LoadingManager final : public engine::SingleInstance<LoadingManager> {
 public:
  static constexpr std::string_view EMPTY_SCENE_NAME = "Empty";
  static constexpr std::string_view PREFAB_RESOURCES_PATH = "LoadingManager";

  static void Describe(engine::Type<LoadingManager>& type);

  /// Before the first scene: makes the manager from its prefab in "resources", unless there is one.
  static void CreateAtStartUp();

  /// Each returns the loading's progress, or null when it may not start.
  static std::shared_ptr<LoadingProgress> StartLoading(LevelInfo* level);
  static std::shared_ptr<LoadingProgress> StartLoading(LevelInfo* level, LoadingSettings settings);
  /// The level comes from the hook `LoadingCustomActionsBeforeLoadingNextScene`.
  static std::shared_ptr<LoadingProgress> StartLoadingAndWaitForLevelInfo(LoadingSettings settings);
  /// Ends the running loading as failed, unless its scene is initialised already or it is the fallback.
  static void CancelLoading();

  static void DisableLoading(std::string reason);
  static void EnableLoading();

  static bool LoadingInprogress() { return ActiveLoadingProgress() != nullptr; }
  static std::shared_ptr<LoadingProgress> ActiveLoadingProgress();
  /// The level whose scene was asked for last, and the settings of that loading.
  static LevelInfo* CurrentLevel() { return Instance() ? Instance()->currentLevel : nullptr; }
  static LoadingSettings CurrentLoadingSettings() {
    return Instance() ? Instance()->currentSettings : LoadingSettings();
  }

  /// In this mode a main scene stays open, and levels come and go beside it.
  static bool UseMainSceneAndAdditiveLoading() { return Instance() && Instance()->m_useMainSceneAndAdditiveMode; }
  static std::string MainSceneName() { return Instance() ? Instance()->m_mainSceneName : ""; }
  static void LoadMainSceneIfNotLoaded();

  struct OnLoadingStartedTag;
  static inline engine::GlobalEvent<engine::Event<>, OnLoadingStartedTag> OnLoadingStarted;
  /// Also after a failure.
  struct OnLoadingFinishedTag;
  static inline engine::GlobalEvent<engine::Event<>, OnLoadingFinishedTag> OnLoadingFinished;

 private:
  void OnCreateInstance() override;
  void OnStart() override;

  static bool CanLoadingStarts();
  /// Makes a new loading the active one.
  std::shared_ptr<Loading> Prepare(LevelInfo* level, const LoadingSettings& settings, int steps);
  engine::Routine Run(std::shared_ptr<Loading> loading);
  engine::Routine OpenScreen(Loading& loading);
  engine::Routine LoadScene(Loading& loading);
  engine::Routine InitializeOpenScene(std::shared_ptr<Loading> loading);
  engine::Routine CloseScreen(Loading& loading);
  void Finish(bool failed);

  engine::Ref<engine::Prefab> m_defaultLoadingScreen;
  bool m_verboseLogs = false;
  bool m_fallbackIfError = false;
  engine::Ref<LevelInfo> m_fallbackLevel;
  bool m_useMainSceneAndAdditiveMode = false;
  std::string m_mainSceneName;
  /// In a development build, treats the first scene as this level.
  bool m_autoInitializeLevelOnPlay = false;
  engine::Ref<LevelInfo> m_levelToInitializeOnPlay;
  LoadingSettings m_defaultLoadingSettings;

  /// Set between `DisableLoading` and `EnableLoading`.
  std::optional<std::string> m_disabledReason;
  std::shared_ptr<Loading> active;
  engine::Ref<LoadingScreen> m_activeLoadingScreen;
  bool m_fallBackInProcess = false;
  std::string m_loadingProgressToken;
  engine::Ref<LevelInfo> currentLevel;
  LoadingSettings currentSettings;
};

}  // namespace sdk
