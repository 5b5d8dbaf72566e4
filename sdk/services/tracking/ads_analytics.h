#pragma once

#include <string>
#include <string_view>

#include "sdk/services/enumerations.h"
#include "sdk/services/events/ad_events.h"

namespace sdk {

class AnalyticsDatabase;

/// Reports the ads that were offered and asked for, and answers questions about those that were watched.
/// `AdLifecycleAnalytics` reports what the providers then do. Main thread only.
class AdsAnalytics {
 public:
  explicit AdsAnalytics(AnalyticsDatabase& database) : database(database) {}

  /// The ads core calls this first for every show request, and then one of the next two.
  /// `adType` is one of the three type names, such as `RewardedVideoAdTypeName`.
  void UserTriesToShowAnAd(const AdPlacementName& placementName, std::string_view adType);
  void AdProviderShowRequest(const AdPlacementName& placementName, std::string_view adType) const;
  void AdShowFailed(const AdPlacementName& placementName, AdUnavailableReason reason, std::string_view adType) const;

  void RewardedAdSuggested(std::string_view placementName) const;

  int GetRewardedImpressionsCountLast24Hours() const;
  int RewardedAdsWatched() const;
  int InterstitialAdsWatched() const;
  const AdPlacementName& LastInterstitialPlacementNameAttempt() const { return lastInterstitialAttempt; }
  const AdPlacementName& LastRewardedPlacementNameAttempt() const { return lastRewardedAttempt; }
  AnalyticsDatabase& Database() const { return database; }

  /// What a rewarded event about this placement says now.
  RewardedAdEvent::Context RewardedContext(const AdPlacementName& placementName) const;

 private:
  AnalyticsDatabase& database;
  AdPlacementName lastInterstitialAttempt;
  AdPlacementName lastRewardedAttempt;
};

}  // namespace sdk
