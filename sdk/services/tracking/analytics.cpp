/*
 * Updates the stored histories as the player progresses, stamps them with gameplay seconds, and
 * sends the matching events to `AnalyticsEventTracker`. The calls depend on their order: starting
 * a level or tutorial step makes it current, and the later failure or completion call takes no id
 * but reads that one. Resource and item events draw their reference from the last ad attempts that
 * `Ads` remembers. The ads, database and clock objects are made at first use and shared by all the
 * static methods.
 */
#include "sdk/services/tracking/analytics.h"

#include "engine/core/global.h"

#include <algorithm>

#include "engine/core/saturating.h"
#include "sdk/foundation/files/file_system.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/services/attribution/attribution_event_counter.h"
#include "sdk/services/attribution/attribution_events.h"
#include "sdk/services/events/design_event.h"
#include "sdk/services/events/economy_events.h"
#include "sdk/services/events/progression_events.h"
#include "sdk/services/tracking/ads_analytics.h"
#include "sdk/services/tracking/analytics_database.h"
#include "sdk/services/tracking/analytics_event_tracker.h"
#include "sdk/services/tracking/gameplay_clock.h"

namespace sdk {
namespace {

constexpr char kLogCategory[] = "PelkoGames.PelkoKorvel.Analytics";

// For the two ad reasons the caller's `reference` is ignored and the placement last asked for
// takes its place, so a reward has to be reported before another ad of that type is requested.
// `Progression` passes the caller's text on, even when there is none, while `Other` falls back to
// the word "Other".
AnalyticsValue ReferenceFor(ResourceFlowReason reason, const AnalyticsValue& reference) {
  switch (reason) {
    case ResourceFlowReason::RewardedVideoAd:
      return Analytics::Ads().LastRewardedPlacementNameAttempt();
    case ResourceFlowReason::InterstitialAd:
      return Analytics::Ads().LastInterstitialPlacementNameAttempt();
    case ResourceFlowReason::Progression:
      return reference.ToText();
    case ResourceFlowReason::Other:
      return reference.ToText().value_or("Other");
    default:
      return "";
  }
}

void RecordWin(int levelId) {
  AnalyticsDatabase& database = Analytics::Database();
  LevelAnalytics& level = database.LevelHistory.Level(levelId);
  level.LastTryWins = true;
  // A replay of a level already won only raises the win count: `CompletedAt` keeps the first win's
  // time, and `LevelFirstCompletion` is not sent again.
  if (level.IsCompleted()) {
    level.PreviousWins = engine::SaturatingAdd(level.PreviousWins, 1);
    database.Save();
    return;
  }
  level.PreviousWins = 0;
  level.CompletedAt = Analytics::Clock().TotalGameplaySeconds();
  // A win with no counted start would report 0 attempts; it counts as one.
  level.Attempts = std::max(level.Attempts, 1);
  database.Save();
  AnalyticsEventTracker::TrackEvent(LevelFirstCompletion(levelId, level.Duration(), level.Attempts));
}

}  // namespace

void Analytics::LevelStarted(int levelId, AnalyticsParameters extra) {
  LevelHistory& history = Database().LevelHistory;
  LevelAnalytics& level = history.Level(levelId);
  // Attempts run from one win to the next. Start, fail, start, win gives 2, and the start after
  // that win begins again at 1. The addition stops at the largest int, since a wrapped negative
  // count would be reset to 0 when the file is next loaded.
  level.Attempts = level.LastTryWins ? 1 : engine::SaturatingAdd(level.Attempts, 1);
  level.LastTryWins = false;
  // Each start overwrites the stamp, so it belongs to the latest try and not the first.
  level.StartedAt = Clock().TotalGameplaySeconds();
  history.CurrentLevelId = levelId;
  Database().Save();
  AnalyticsEventTracker::TrackEvent(sdk::LevelStarted(levelId), std::move(extra));
}

void Analytics::LevelFailed(std::string reason, std::optional<float> percentCompleted, AnalyticsParameters extra) {
  // Both ends are allowed, so 0.55 passes and 55 is warned about. The event is sent either way,
  // with the value as given.
  if (percentCompleted && (*percentCompleted < 0 || *percentCompleted > 1)) {
    LoggerFactory::Create(kLogCategory)
        ->LogWarning("percentCompleted value is out of range (0-1). Please correct this value.");
  }
  AnalyticsEventTracker::TrackEvent(sdk::LevelFailed(CurrentLevelId(), std::move(reason), percentCompleted),
                                    std::move(extra));
}

void Analytics::LevelCompleted(AnalyticsParameters extra) {
  const int levelId = CurrentLevelId();
  AnalyticsEventTracker::TrackEvent(sdk::LevelCompleted(levelId), std::move(extra));
  AttributionEventCounter::SetValue(AttributionEventCounter::LevelAchieved, levelId);
  AttributionEvents::TrackLevelCompleted(levelId);
  // Comes last so that, on a first win, `LevelFirstCompletion` follows the `LevelCompleted` event.
  RecordWin(levelId);
}

int Analytics::CurrentLevelId() { return Database().LevelHistory.CurrentLevelId; }

void Analytics::TutorialStepStarted(int step, AnalyticsParameters extra) {
  TutorialStepHistory& history = Database().TutorialHistory;
  history.CurrentStepId = step;
  TutorialStepAnalytics& entry = history.Step(step);
  // Only the first start sets the time. Starting the step again sends another event with the
  // original time, and the dereference below relies on a value being set here.
  if (!entry.IsStarted()) entry.StartedAt = Clock().TotalGameplaySeconds();
  Database().Save();
  AnalyticsEventTracker::TrackEvent(sdk::TutorialStepStarted(step, *entry.StartedAt), std::move(extra));
}

void Analytics::TutorialStepCompleted(AnalyticsParameters extra) {
  TutorialStepHistory& history = Database().TutorialHistory;
  TutorialStepAnalytics& entry = history.Step(history.CurrentStepId);
  // As with the start, a repeated completion keeps the first time but still sends its event.
  if (!entry.IsCompleted()) entry.CompletedAt = Clock().TotalGameplaySeconds();
  Database().Save();
  AnalyticsEventTracker::TrackEvent(TutorialStepComplete(history.CurrentStepId, entry.Duration()), std::move(extra));
}

void Analytics::GameplayStarted(AnalyticsParameters extra) {
  AnalyticsEventTracker::TrackEvent(sdk::GameplayStarted(Clock().TotalGameplaySeconds()), std::move(extra));
}

void Analytics::RewardedAdSuggested(std::string_view placementName) { Ads().RewardedAdSuggested(placementName); }

std::optional<std::string> Analytics::GetCurrentImpressionIdFor(std::string_view) { return std::nullopt; }

void Analytics::DesignEvent(std::string_view eventName, DesignDimensions dimensions) {
  AnalyticsEventTracker::TrackEvent(sdk::DesignEvent(eventName, dimensions));
}

void Analytics::ResourceFlowEvent(ResourceFlowType flowType, std::string_view currency, float flowAmount,
                                  float finalAmount, std::string_view itemType, std::string_view itemId,
                                  ResourceFlowReason reason, const AnalyticsValue& reference,
                                  AnalyticsParameters extra) {
  if (flowAmount < 0) {
    return LoggerFactory::Create(kLogCategory)
        ->LogError(
            "flowAmount cannot be negative. If you want to track subtraction transaction, "
            "please use ResourceFlowType.Sink with absolute flowAmount.");
  }
  AnalyticsEventTracker::TrackEvent(ResourceFlow({.Currency = std::string(currency),
                                                  .FinalAmount = finalAmount,
                                                  .FlowType = flowType,
                                                  .FlowReason = reason,
                                                  .FlowAmount = flowAmount,
                                                  .Reference = ReferenceFor(reason, reference),
                                                  .ItemType = std::string(itemType),
                                                  .ItemId = std::string(itemId)}),
                                    std::move(extra));
}

void Analytics::ItemObtained(std::string_view itemId, int quantity, ItemFlowReason reason,
                             const AnalyticsValue& reference, AnalyticsParameters extra) {
  AnalyticsEventTracker::TrackEvent(
      sdk::ItemObtained({std::string(itemId), quantity, reason, ReferenceFor(reason, reference)}), std::move(extra));
}

void Analytics::ItemConsumed(std::string_view itemId, int quantity, ItemFlowReason reason,
                             const AnalyticsValue& reference, AnalyticsParameters extra) {
  AnalyticsEventTracker::TrackEvent(
      sdk::ItemConsumed({std::string(itemId), quantity, reason, ReferenceFor(reason, reference)}), std::move(extra));
}

void Analytics::SetUserProperty(std::string_view name, const AnalyticsValue& value) {
  // The value is kept as text, so a number set here comes back from `GetUserProperties` as a
  // string.
  Database().UserProperties.SetProperty(std::string(name), value.ToText());
  Database().Save();
}

std::vector<std::pair<std::string, std::string>> Analytics::GetUserProperties() {
  const auto& properties = Database().UserProperties.Properties();
  // A copy, so the caller's list is unaffected by later changes to the properties.
  return {properties.begin(), properties.end()};
}

AdsAnalytics& Analytics::Ads() {
  struct KeptAds {
    // The initializer calls `Database()`, so asking for the ads loads the database first.
    // `AdsAnalytics` keeps a reference to it, and the database must therefore outlive the ads.
    AdsAnalytics ads{Database()};
  };
  AdsAnalytics& ads = engine::Global<KeptAds>().ads;
  return ads;
}

// The first call does the loading, and the constructor also saves and waits for that write to
// reach the disk. Whichever report comes first pays for this; later calls only return the kept
// object.
AnalyticsDatabase& Analytics::Database() {
  struct KeptDatabase {
    AnalyticsDatabase database{IFileSystem::Default()};
  };
  AnalyticsDatabase& database = engine::Global<KeptDatabase>().database;
  return database;
}

GameplayClock& Analytics::Clock() {
  struct KeptClock {
    GameplayClock clock;
  };
  GameplayClock& clock = engine::Global<KeptClock>().clock;
  return clock;
}

}  // namespace sdk
