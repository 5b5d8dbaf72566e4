/*
 * Defines the stages of a loading and the counter that follows them. The code that runs the
 * loading reports stages through IncreaseProgress and closes with LoadingFinished, while others
 * read the fraction and the state.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/enum_info.h"

namespace sdk {

enum class LoadingStates {
  None,
  Started,
  PreStartCallbackCompleted,
  LoadingScreenFadeInCompleted,
  LoadingStartedCallbackCompleted,
  EmptySceneLoaded,
  UnusedAssetsUnloaded,
  CustomActionsBeforeLoadingNextSceneCompleted,
  NewSceneLoaded,
  NewSceneInitialized,
  LoadingScreenFadeOutCompleted,
  FinishedCallbackCompleted,
  Finished,
};
engine::EnumInfo DescribeEnum(LoadingStates);

/// Counts the completed steps of one loading.
class LoadingProgress {
 public:
  /// Only who knows `token` can finish it.
  LoadingProgress(int loadingSteps, bool verboseLogs, std::string token);

  /// From 0 to 1.
  float Progress() const { return progress; }
  LoadingStates CurrentState() const { return currentState; }
  std::string ToString() const;

  void IncreaseProgress(LoadingStates state);
  // Leaves the fraction alone until the next IncreaseProgress, which divides by the new total.
  void IncreaseMaxSteps(int count) { m_loadingSteps += count; }
  void LoadingFinished(std::string_view token);

 private:
  int Percentage() const;
  int ElapsedMilliseconds() const;

  int m_loadingSteps;
  int m_currentSteps = 0;
  bool m_verboseLogs;
  std::string m_token;
  double startedAt;
  // Empty until LoadingFinished accepts the token.
  std::optional<double> finishedAt;
  float progress = 0;
  // A new progress already reads Started, with no step counted yet.
  LoadingStates currentState = LoadingStates::Started;
};

}  // namespace sdk
