#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/data/type.h"
#include "sdk/services/enumerations.h"

// The parts of the `AnalyticsDatabase`.

namespace sdk {

/// When something began and ended, in total seconds of play.
struct PlayInterval {
  static void Describe(engine::Type<PlayInterval>& type);

  bool IsStarted() const { return StartedAt.has_value(); }
  bool IsCompleted() const { return CompletedAt.has_value(); }
  /// 0 when a stamp is missing, or the end lies before the start because play time was lost.
  std::int64_t Duration() const;

  std::optional<std::int64_t> StartedAt;
  std::optional<std::int64_t> CompletedAt;
};

struct LevelAnalytics : PlayInterval {
  static void Describe(engine::Type<LevelAnalytics>& type);

  int Attempts = 0;
  int PreviousWins = 0;
  bool LastTryWins = false;
};

struct LevelHistory {
  static void Describe(engine::Type<LevelHistory>& type);

  /// A new entry starts from what older versions kept in the preferences.
  LevelAnalytics& Level(int levelId);

  int CurrentLevelId = 0;
  std::map<std::string, LevelAnalytics> Levels;  ///< By the id's text.
};

using TutorialStepAnalytics = PlayInterval;

struct TutorialStepHistory {
  static void Describe(engine::Type<TutorialStepHistory>& type);

  /// A new entry starts from what older versions kept in the preferences.
  TutorialStepAnalytics& Step(int step);

  int CurrentStepId = 0;
  std::map<std::string, TutorialStepAnalytics> Steps;  ///< By the step's text.
};

struct AdImpression {
  static void Describe(engine::Type<AdImpression>& type);

  sdk::AdType AdType = sdk::AdType::Undefined;
  engine::DateTime ImpressionTimeUtc;
};

struct AdsHistory {
  static void Describe(engine::Type<AdsHistory>& type);

  int InterstitialAdsWatched = 0;
  int RewardedAdsWatched = 0;
  std::vector<AdImpression> AdImpressions;
};

struct IapHistory {
  static void Describe(engine::Type<IapHistory>& type);

  int PurchasesCount = 0;
};

struct InstallHistory {
  static void Describe(engine::Type<InstallHistory>& type);

  /// Unix seconds of the database's creation.
  std::int64_t InstallTimestamp = 0;
};

}  // namespace sdk
