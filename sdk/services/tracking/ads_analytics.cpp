/*
 * Turns ad requests, refusals and offers into tracked events, each carrying the level id that the
 * database holds at that moment, and answers counting questions from the same database. The two
 * remembered placements live in memory only, and `Analytics` reads them back to say which ad a
 * resource or item came from. Nothing here changes or saves the database.
 */
#include "sdk/services/tracking/ads_analytics.h"

#include <algorithm>

#include "engine/core/calendar.h"
#include "sdk/services/ad_records.h"
#include "sdk/services/tracking/analytics_database.h"
#include "sdk/services/tracking/analytics_event_tracker.h"

namespace sdk {

void AdsAnalytics::UserTriesToShowAnAd(const AdPlacementName& placementName, std::string_view adType) {
  // Remembered at the request, so a show that then fails still leaves its placement here. Any
  // other ad type leaves both as they were.
  if (adType == InterstitialAdTypeName) lastInterstitialAttempt = placementName;
  if (adType == RewardedVideoAdTypeName) lastRewardedAttempt = placementName;
  AnalyticsEventTracker::TrackEvent(AdShowRequestEvent(AdShowRequestEvent::UserTriesToShowAnAd, placementName, adType,
                                                       database.LevelHistory.CurrentLevelId));
}

void AdsAnalytics::AdProviderShowRequest(const AdPlacementName& placementName, std::string_view adType) const {
  AnalyticsEventTracker::TrackEvent(AdShowRequestEvent(AdShowRequestEvent::AdProviderShowRequest, placementName, adType,
                                                       database.LevelHistory.CurrentLevelId));
}

void AdsAnalytics::AdShowFailed(const AdPlacementName& placementName, AdUnavailableReason reason,
                                std::string_view adType) const {
  AnalyticsEventTracker::TrackEvent(
      sdk::AdShowFailed(placementName, reason, adType, database.LevelHistory.CurrentLevelId));
}

void AdsAnalytics::RewardedAdSuggested(std::string_view placementName) const {
  AnalyticsEventTracker::TrackEvent(
      RewardedAdEvent(RewardedAdEvent::RewardedAdSuggested, RewardedContext(std::string(placementName))));
}

int AdsAnalytics::GetRewardedImpressionsCountLast24Hours() const {
  // The window slides and is no calendar day: at 10:00 UTC it reaches back to 10:00 the day
  // before, and an impression at exactly that moment is not counted.
  const engine::DateTime dayAgo = engine::Calendar::Now().Utc().AddHours(-24);
  return static_cast<int>(std::ranges::count_if(database.AdsHistory.AdImpressions, [&](const AdImpression& impression) {
    return impression.AdType == AdType::RewardedVideo && impression.ImpressionTimeUtc > dayAgo;
  }));
}

int AdsAnalytics::RewardedAdsWatched() const { return database.AdsHistory.RewardedAdsWatched; }

int AdsAnalytics::InterstitialAdsWatched() const { return database.AdsHistory.InterstitialAdsWatched; }

RewardedAdEvent::Context AdsAnalytics::RewardedContext(const AdPlacementName& placementName) const {
  return {placementName, database.LevelHistory.CurrentLevelId, GetRewardedImpressionsCountLast24Hours()};
}

}  // namespace sdk
