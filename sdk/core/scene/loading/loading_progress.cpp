/*
 * Measures one loading by counting completed steps against an expected total. Each
 * IncreaseProgress call adds one step, records the state it was given and recomputes the fraction,
 * from which the percentage in the texts is derived. LoadingFinished closes the count for the
 * holder of the constructor's token and freezes the elapsed time.
 */
#include "sdk/core/scene/loading/loading_progress.h"

#include <cmath>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/saturating.h"

namespace sdk {

// The names stand in the order of the enumerators, so a state added to the enum needs its name at
// the same place here.
engine::EnumInfo DescribeEnum(LoadingStates) {
  return {"LoadingStates",
          {"None", "Started", "PreStartCallbackCompleted", "LoadingScreenFadeInCompleted",
           "LoadingStartedCallbackCompleted", "EmptySceneLoaded", "UnusedAssetsUnloaded",
           "CustomActionsBeforeLoadingNextSceneCompleted", "NewSceneLoaded", "NewSceneInitialized",
           "LoadingScreenFadeOutCompleted", "FinishedCallbackCompleted", "Finished"}};
}

LoadingProgress::LoadingProgress(int loadingSteps, bool verboseLogs, std::string token)
    : m_loadingSteps(loadingSteps),
      m_verboseLogs(verboseLogs),
      m_token(std::move(token)),
      startedAt(engine::Clock::RealTime()) {}

std::string LoadingProgress::ToString() const {
  return fmt::format("{0}% Step:{1}/{2} State: {3} Elapsed Time: {4}ms", Percentage(), m_currentSteps, m_loadingSteps,
                     engine::EnumName(currentState), ElapsedMilliseconds());
}

void LoadingProgress::IncreaseProgress(LoadingStates state) {
  if (++m_currentSteps > m_loadingSteps) {
    engine::Log::Warning("[WARNING] Current steps major than max steps: {0}>{1}", m_currentSteps, m_loadingSteps);
  }
  // With 12 steps, the third gives 0.25, and a thirteenth logs the warning and stays at 1. The
  // fraction can also drop when steps are added midway: 6 of 12 is 0.5, but after 3 more are
  // expected, the seventh gives 7/15, about 0.47.
  progress = engine::Clamp01(static_cast<float>(m_currentSteps) / static_cast<float>(m_loadingSteps));
  currentState = state;
  if (!m_verboseLogs) return;
  engine::Log::Info("Completed State: {0} {1}% Step:{2}/{3} Elapsed Time: {4}ms", engine::EnumName(state), Percentage(),
                    m_currentSteps, m_loadingSteps, ElapsedMilliseconds());
}

void LoadingProgress::LoadingFinished(std::string_view token) {
  // A wrong token leaves the fraction, the state and the running clock as they were.
  if (token != m_token) {
    engine::Log::Error("[ERROR] Can't finish the loading progress because the token doesn't match.");
    return;
  }
  progress = 1;
  currentState = LoadingStates::Finished;
  finishedAt = engine::Clock::RealTime();
  if (!m_verboseLogs) return;
  engine::Log::Info("<b>Loading Finished: {0}% Step:{1}/{2} Last State: {3} Elapsed Time: {4}ms</b>", Percentage(),
                    m_currentSteps, m_loadingSteps, engine::EnumName(currentState), ElapsedMilliseconds());
}

// Rounds to the nearest whole number, with halves going to the even one by default: 1 of 8 steps
// is 12.5 and shows as 12.
int LoadingProgress::Percentage() const { return static_cast<int>(std::nearbyint(progress * 100)); }

int LoadingProgress::ElapsedMilliseconds() const {
  // Measures up to now while the loading runs and up to finishedAt afterwards. A value too large
  // for int is held at its limit.
  return engine::SaturatingCast<int>((finishedAt.value_or(engine::Clock::RealTime()) - startedAt) * 1000);
}

}  // namespace sdk
