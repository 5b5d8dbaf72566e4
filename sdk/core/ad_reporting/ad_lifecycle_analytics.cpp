/*
 * Turns the callbacks of the banner, interstitial and rewarded ad providers into analytics and
 * attribution events, and keeps the watched counts behind them. The constructor subscribes to the
 * providers, and from then on their events drive everything. Lifetime counts and first-time marks
 * go to the preferences, dated impressions go to the analytics database, and the session's
 * placements and unmatched rewards stay in memory. Earned rewards are held until the check that
 * follows an ad's closing, which tells a late reward from an abandoned ad. Revenue goes to the
 * player's profile first, then to analytics and the attribution manager.
 */
#include "sdk/core/ad_reporting/ad_lifecycle_analytics.h"

#include <algorithm>
#include <utility>

#include "engine/core/calendar.h"
#include "engine/core/saturating.h"
#include "platform/preferences.h"
#include "sdk/ads/contracts/ad_providers.h"
#include "sdk/configuration/config.h"
#include "sdk/core/monetization/player_monetization_profile.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/services/attribution/attribution_event_counter.h"
#include "sdk/services/attribution/attribution_events.h"
#include "sdk/services/tracking/ads_analytics.h"
#include "sdk/services/tracking/analytics.h"
#include "sdk/services/tracking/analytics_database.h"
#include "sdk/services/tracking/analytics_event_tracker.h"
#include "sdk/services/tracking/gameplay_clock.h"

namespace sdk {
namespace {

// These keys are stored on players' devices, so renaming one would restart its count or bring its
// first-time events back.
constexpr char LifetimeRewardedVideoAdsWatchedKey[] = "dar.urezuzivod.oreroruzari.lifetime_rw_watched";
constexpr char LifetimeInterstitialAdsWatchedKey[] = "dar.urezuzivod.oreroruzari.lifetime_is_watched";
// These two are followed by the placement name.
constexpr char RewardedADFirstTimeTakenEverKey[] = "dar.urezuzivod.oreroruzari.rewarded_ad_first_time_taken_ever_";
constexpr char InterstitialADFirstTimeKey[] = "dar.urezuzivod.oreroruzari.interstitial_ad_first_time_";

/// Some networks grant the reward only after the ad has closed.
constexpr double kLateRewardSeconds = 5;
constexpr int kDaysToKeepImpressions = 30;

void TrackBanner(AdEventKind kind, const ads::IAdInfo& ad) {
  AnalyticsEventTracker::TrackEvent(BannerAdEvent(kind, ad.PlacementName));
}

void TrackInterstitial(AdEventKind kind, const ads::IAdInfo& ad) {
  AnalyticsEventTracker::TrackEvent(InterstitialAdEvent(kind, ad.PlacementName, Analytics::CurrentLevelId()));
}

void TrackRewarded(AdEventKind kind, const ads::IAdInfo& ad) {
  AnalyticsEventTracker::TrackEvent(RewardedAdEvent(kind, Analytics::Ads().RewardedContext(ad.PlacementName)));
}

void TrackFirstReward(AdEventKind kind, const ads::IAdInfo& ad) {
  AnalyticsEventTracker::TrackEvent(RewardedAdFirstTaken(kind, Analytics::Ads().RewardedContext(ad.PlacementName),
                                                         Analytics::Clock().TotalGameplaySeconds()));
}

/// A handler that tracks one kind of event.
auto Reporting(void (*track)(AdEventKind, const ads::IAdInfo&), AdEventKind kind) {
  return [track, kind](const ads::IAdInfo& ad) { track(kind, ad); };
}

void StoreInt(const std::string& key, int value) {
  platform::GetPreferences().SetInt(key, value);
  platform::GetPreferences().Flush();
}

/// True only the first time that it is asked about this key on this device.
bool ClaimFirstTime(const std::string& key) {
  if (platform::GetPreferences().GetInt(key) != 0) return false;
  // Marked before the caller tracks its event, so a failure in between loses the event instead of
  // repeating it at the next ad.
  StoreInt(key, 1);
  return true;
}

void RecordImpression(AdType adType, int AdsHistory::*watched) {
  AdsHistory& history = Analytics::Database().AdsHistory;
  history.*watched = engine::SaturatingAdd(history.*watched, 1);
  history.AdImpressions.push_back({adType, engine::Calendar::Now().Utc()});
  Analytics::Database().Save();
}

void ForgetOldImpressions() {
  // With now at 31 March 12:00 UTC, the limit is 1 March 12:00 UTC. An impression from exactly
  // that moment stays, because the comparison is strict.
  const engine::DateTime oldest = engine::Calendar::Now().Utc().AddDays(-kDaysToKeepImpressions);
  std::erase_if(Analytics::Database().AdsHistory.AdImpressions,
                [&](const AdImpression& impression) { return impression.ImpressionTimeUtc < oldest; });
  Analytics::Database().Save();
}

void TrackAsAttributionAndDesignEvent(std::string_view eventName) {
  AttributionEvents::Track(eventName);
  Analytics::DesignEvent(eventName);
}

// Both ad types send the shared event, but each has its own stored count for the every-second
// event. Two rewarded ads and one interstitial on a new device give three shared events and one
// `count_2rv_watched`.
void CountWatchedAd(const char* lifetimeKey, std::string_view everySecondEventName) {
  TrackAsAttributionAndDesignEvent("count_rv-is_watched");
  const int count = engine::SaturatingAdd(platform::GetPreferences().GetInt(lifetimeKey), 1);
  StoreInt(lifetimeKey, count);
  if (count > 0 && count % 2 == 0) TrackAsAttributionAndDesignEvent(everySecondEventName);
}

void OnInterstitialWatched(const ads::IAdInfo& ad) {
  RecordImpression(AdType::Interstitial, &AdsHistory::InterstitialAdsWatched);
  AttributionEventCounter::IncrementValue(AttributionEventCounter::IsWatched);
  AttributionEvents::TrackInterstitialWatched();
  TrackInterstitial(InterstitialAdEvent::InterstitialAdShowSucceeded, ad);

  // An ad without a placement name still counts as watched. It must not reach ClaimFirstTime,
  // which would use up the bare key prefix.
  const std::string placement = ad.PlacementName.value_or("");
  if (!placement.empty() && ClaimFirstTime(InterstitialADFirstTimeKey + placement)) {
    AnalyticsEventTracker::TrackEvent(InterstitialAdFirstWatchedEver(placement, Analytics::CurrentLevelId(),
                                                                     Analytics::Clock().TotalGameplaySeconds()));
  }
  CountWatchedAd(LifetimeInterstitialAdsWatchedKey, "count_2is_watched");
}

}  // namespace

// `adsCore` is moved from in the initializer list, so the body has to go through the member
// `adverts`.
AdLifecycleAnalytics::AdLifecycleAnalytics(std::shared_ptr<ads::IAdverts> adsCore, IConfigService& configService)
    : adverts(std::move(adsCore)), _attributionAdViewEventManager(configService.GetHandle<AttributionConfig>()) {
  if (!adverts->GetRewardedAdCapReached()) {
    LoggerFactory::Create("PelkoGames.PelkoKorvel.Internal.Analytics.AdsAnalytics")
        ->LogWarning(
            "Rewarded ads in adverts is not a waterfall manager. RewardedAdCapHit events will not be tracked.");
  }
  FollowBanners();
  FollowInterstitials();
  FollowRewardedAds();
  ForgetOldImpressions();
}

void AdLifecycleAnalytics::FollowBanners() {
  ads::IBannerAdProvider& provider = adverts->BannerAdProvider();
  provider.AdClicked.Subscribe(this, Reporting(TrackBanner, BannerAdEvent::BannerAdClicked));
  adverts->Banner().Events().AdLoadFailed.Subscribe(this, Reporting(TrackBanner, BannerAdEvent::BannerAdLoadFailed));
  FollowRevenue(provider.AdRevenuePaid, BannerAdTypeName);
}

void AdLifecycleAnalytics::FollowInterstitials() {
  using Kinds = InterstitialAdEvent;
  ads::IInterstitialAdProvider& provider = adverts->InterstitialAdProvider();
  provider.AdLoaded.Subscribe(this, Reporting(TrackInterstitial, Kinds::InterstitialAdReady));
  provider.AdLoadFailed.Subscribe(this, Reporting(TrackInterstitial, Kinds::InterstitialAdLoadFailed));
  provider.AdHidden.Subscribe(this, Reporting(TrackInterstitial, Kinds::InterstitialAdClosed));
  provider.AdClicked.Subscribe(this, Reporting(TrackInterstitial, Kinds::InterstitialAdClicked));
  provider.AdShowFailed.Subscribe(this, Reporting(TrackInterstitial, Kinds::InterstitialAdShowFailed));
  provider.AdShown.Subscribe(this, OnInterstitialWatched);
  FollowRevenue(provider.AdRevenuePaid, InterstitialAdTypeName);
}

void AdLifecycleAnalytics::FollowRewardedAds() {
  ads::IRewardedAdProvider& provider = adverts->RewardedAdProvider();
  // A rewarded ad counts as watched when its reward is earned, not when it opens, so an ad closed
  // early adds nothing to the counts. An interstitial counts as soon as it is shown.
  provider.AdRewardEarned.Subscribe(this,
                                    [this](const ads::IAdInfo& ad, const ads::IAdReward&) { OnRewardEarned(ad); });
  provider.AdShowFailed.Subscribe(this, Reporting(TrackRewarded, RewardedAdEvent::RewardedAdShowFailed));
  provider.AdShown.Subscribe(this, Reporting(TrackRewarded, RewardedAdEvent::RewardedAdOpened));
  provider.AdHidden.Subscribe(this, &AdLifecycleAnalytics::OnRewardedAdHidden);
  FollowRevenue(provider.AdRevenuePaid, RewardedVideoAdTypeName);
}

// `adTypeName` is captured as a bare pointer and read at each payment, so it must point to text
// that outlives the subscription.
void AdLifecycleAnalytics::FollowRevenue(engine::Event<AdRevenueData>& revenuePaid, const char* adTypeName) {
  revenuePaid.Subscribe(this, [this, adTypeName](const AdRevenueData& data) { OnAdRevenuePaid(adTypeName, data); });
}

void AdLifecycleAnalytics::OnRewardEarned(const ads::IAdInfo& ad) {
  RecordImpression(AdType::RewardedVideo, &AdsHistory::RewardedAdsWatched);
  AttributionEventCounter::IncrementValue(AttributionEventCounter::RvWatched);
  AttributionEvents::TrackRewardedWatched();
  // Kept until CheckForAbandonment pairs it with the closing of the same ad.
  _adRewardEarnedTemporaryHistory.push_back(ad);

  // `insert` reports true only for a placement that is new to this object. The first reward ever
  // at a placement sends the session, ever and taken events; a second in the same session sends
  // just the taken one; the first after a restart sends session and taken.
  if (const std::string placement = ad.PlacementName.value_or(""); !placement.empty()) {
    if (_rewardedAdsTakenThisSession.insert(placement).second) {
      TrackFirstReward(RewardedAdFirstTaken::RewardedAdFirstTakenSession, ad);
    }
    if (ClaimFirstTime(RewardedADFirstTimeTakenEverKey + placement)) {
      TrackFirstReward(RewardedAdFirstTaken::RewardedAdFirstTakenEver, ad);
    }
  }
  TrackRewarded(RewardedAdEvent::RewardedAdTaken, ad);
  CountWatchedAd(LifetimeRewardedVideoAdsWatchedKey, "count_2rv_watched");
}

void AdLifecycleAnalytics::OnRewardedAdHidden(const ads::IAdInfo& ad) {
  TrackRewarded(RewardedAdEvent::RewardedAdClosed, ad);
  CheckForAbandonment(ad);
  if (const auto cap = adverts->GetRewardedAdCapReached(); cap && cap->IsAdCapReached) {
    AnalyticsEventTracker::TrackEvent(RewardedAdCapHit(Analytics::Ads().RewardedContext(ad.PlacementName),
                                                       cap->ImpressionsCap, cap->CooldownDuration));
  }
}

// Takes the ad by value because the coroutine still needs it after the delay, when the event's
// argument may be gone.
engine::Task<> AdLifecycleAnalytics::CheckForAbandonment(ads::IAdInfo ad) {
  co_await engine::DelaySeconds(kLateRewardSeconds);
  // A closing at 10 s is judged at 15 s, so a reward earned at 8 s or at 13 s prevents the
  // abandoned event. One match erases one entry, which leaves an equal reward for another closing.
  const auto reward = std::ranges::find(_adRewardEarnedTemporaryHistory, ad);
  if (reward == _adRewardEarnedTemporaryHistory.end()) {
    TrackRewarded(RewardedAdEvent::RewardedAdAbandoned, ad);
  } else {
    _adRewardEarnedTemporaryHistory.erase(reward);
  }
}

engine::Task<> AdLifecycleAnalytics::OnAdRevenuePaid(std::string adTypeName, AdRevenueData data) {
  // Set before anything else sees the data, since the attribution manager picks its settings and
  // its stored sum by ad type.
  data.AdType = std::move(adTypeName);
  const engine::Task<> recording = PlayerMonetizationProfile::TrackAdRevenue(data);
  // Analytics and attribution hear of the revenue only after the profile has recorded it. Both
  // parameters are values, so they survive this wait.
  co_await recording;
  AnalyticsEventTracker::TrackAdRevenue(data);
  _attributionAdViewEventManager.OnAdRevenue(data);
}

}  // namespace sdk
