/*
 * Decides when ads may be shown, asks the SDK bridge for them and reacts to its events. An
 * accepted request moves the timers and stored counters, then goes to the first ad unit that fits.
 * The bridge's events later set the playing flags, which hold the game through the speed manager,
 * and a close restarts the timers. Both formats share `_lastInterstitialTime`, so a rewarded video
 * also pushes back the next interstitial. The claim id and the fast unit's readiness live in
 * global state, outside the component.
 */
#include "game/shell/ads/ads_manager.h"

#include <fmt/format.h>

#include <limits>

#include "engine/core/calendar.h"
#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "game/game_references.h"
#include "game/meta/missions/daily_mission_events_manager.h"
#include "game/meta/onboarding/tutorial_gates.h"
#include "game/meta/rewards/idle_rewards_manager.h"
#include "game/meta/shop/purchase_manager.h"
#include "game/run/balancing/dvr.h"
#include "game/run/flow/speed_manager.h"
#include "game/shell/ads/ad_break.h"
#include "game/shell/ads/backfill_ads_controller.h"
#include "game/shell/analytics/studio_analytics.h"
#include "game/shell/offers/comeback_boost_rv_popup.h"
#include "platform/preferences.h"
#include "sdk/core/pelko_korvel.h"
#include "sdk/services/stored_numbers.h"
#include "sdk/services/tracking/analytics.h"

namespace game {

namespace {

// Kept apart from the component so that the static accessors below work without an instance.
struct AdsManagerState {
  std::string adName;
  bool fastRewardedAdAvailable = false;
};

}  // namespace

std::string& AdsManager::adName() { return engine::Global<AdsManagerState>().adName; }
bool& AdsManager::fastRewardedAdAvailable() { return engine::Global<AdsManagerState>().fastRewardedAdAvailable; }

namespace {

using engine::Clock;

constexpr float kAdBreakSeconds = 5;
/// Later ads are counted, but have no design event of their own.
constexpr int kLastReportedAd = 99;

sdk::PelkoBridge& Sdk() { return sdk::PelkoKorvel::Bridge(); }

/// Adds one to the stored counter, and returns it. It counts from 0, so a stored number below is read as 0.
int CountAd(std::string_view key, std::string_view eventPrefix) {
  const int stored = sdk::HeldTo(key, platform::GetPreferences().GetInt(key), 0, std::numeric_limits<int>::max());
  // Saturating, so a counter at the top of its range stays there instead of wrapping to a negative
  // number.
  const int count = engine::SaturatingAdd(stored, 1);
  // The 99th ad still sends its event; the 100th is only stored.
  if (count <= kLastReportedAd) StudioAnalytics::TrackActivityMilestones(eventPrefix, count);
  platform::GetPreferences().SetInt(key, count);
  return count;
}

/// The gap between interstitials for a player who has seen `watched` of them in this session.
struct HeavyViewerRule {
  int seconds = 30;
  int watched = 5;
};

HeavyViewerRule ReadHeavyViewerRule() {
  // Seconds, then interstitials watched: the rule takes no other count.
  const std::vector<int> numbers = DVR::IS_PRESSURE_AFTER_X_IS_WATCHED.Numbers();
  // Any other count of numbers falls back to the defaults above: a 30 second gap once 5
  // interstitials have been closed.
  if (numbers.size() != 2) return {};
  return {.seconds = numbers[0], .watched = numbers[1]};
}

double interstitialAdsDelayFromAwake() {
  return SaveManager::saveContainer().isFirstLaunch ? DVR::IS_DELAY_FROM_FIRST_SESSION()
                                                    : DVR::IS_DELAY_FROM_REPEATED_SESSION();
}

bool IsFastPlacement(std::string_view placementName) {
  return DVR::FAST_RV_ENABLED() && (placementName == "IDLE_REWARD" || placementName == "COMEBACK_BOOST");
}

std::string BackfillName(std::string_view placementName) { return fmt::format("backfill_{}", placementName); }

/// False when no ad unit has a video.
bool ShowBestRewardedVideo(std::string_view placementName, std::string_view placementId) {
  // Availability is not asked here, because `TryShowRewardVideo` has already checked the fast
  // unit's flag for these placements.
  if (IsFastPlacement(placementName)) {
    Sdk().ShowRewardedVideoAd(placementName, AdsManager::FastRewardedVideoAdUnitID());
  } else if (DVR::HVA_RV_ENABLED() && Sdk().IsHighValueRewardedVideoAdAvailable()) {
    Sdk().ShowHighValueRewardedVideoAd(placementName);
  } else if (Sdk().IsRewardedVideoAdAvailable()) {
    Sdk().ShowRewardedVideoAd(placementName, placementId);
  } else if (BackfillAdsController::IsRewardedVideoAvailable()) {
    // The prefix marks the placement as backfill for the SDK only. The claim id in `adName` stays
    // without it.
    Sdk().ShowRewardedVideoAd(BackfillName(placementName), BackfillAdsController::RewardedVideoId);
  } else {
    return false;
  }
  return true;
}

// Tries high value, then normal, then backfill. When none has an ad it shows nothing and reports
// nothing to the caller, which can happen if availability changes during the ad break.
void ShowBestInterstitial(std::string_view placementName, std::string_view placementId) {
  if (DVR::HVA_IS_ENABLED() && Sdk().IsHighValueInterstitialAvailable()) {
    Sdk().ShowHighValueInterstitial(placementName);
  } else if (Sdk().IsInterstitialAvailable()) {
    Sdk().ShowInterstitial(placementName, placementId);
  } else if (BackfillAdsController::IsInterstitialAvailable()) {
    Sdk().ShowInterstitial(BackfillName(placementName), BackfillAdsController::InterstitialId);
  }
}

void OnRewardedWatchedAnalytics() {
  const int watched = CountAd(AdsManager::REWARDED_AD_WATCHED_COUNT, "Quality:OrderedRV:Watched:");
  if (!IsPastBasicTutorial()) StudioAnalytics::TrackDesignEventWithPlaytime("Miscellaneous:RVWatchedOnOnboarding");
  sdk::Analytics::SetUserProperty("blt_rv_watched_count", watched);
}

}  // namespace

void AdsManager::Describe(engine::Type<AdsManager>& type) { type.Field("_adBreak", &AdsManager::_adBreak); }

void AdsManager::OnCreate() {
  // Only the singleton instance goes on. A second one destroys itself before it can subscribe to
  // events or load ads.
  if (Instance() != this) {
    GetObject().Destroy();
    return;
  }
  DelayFirstInterstitial();
  // Subscribing comes before the loads below, so that an event raised by a load finds its handler.
  SubscribeToAdEvents();
  LoadBanner(engine::Color::Clear());
  LoadHighValueAds();
  LoadFastRewardedAds();
}

void AdsManager::DelayFirstInterstitial() {
  const double delay = interstitialAdsDelayFromAwake();
  // Shifts the start of the gap so that the gate opens `delay` seconds from now, as long as the
  // gap stays the same. At time 10 with a gap of 60 and a delay of 90, the start is 40, and the
  // gate opens after 100. Without a delay the start stays far in the past, and the timer blocks
  // nothing.
  if (delay > 0) _lastInterstitialTime = Clock::RealTime() - minTimeBetweenInterstitials() + delay;
}

void AdsManager::SubscribeToAdEvents() {
  using sdk::Events;
  // Each format passes its own flag, so the shared start and failure handlers can tell whether the
  // other format is still playing.
  Events::onInterstitialAdShowSucceededEvent.Subscribe(this, [this] { OnAdStarted(interstitialPlaying); });
  Events::onInterstitialAdShowFailedEvent.Subscribe(this, [this] { OnAdShowFailed(interstitialPlaying); });
  Events::onInterstitialAdClosedEvent.Subscribe(this, &AdsManager::OnInterstitialAdClosed);

  Events::onRewardedVideoAdStartedEvent.Subscribe(this, [this] { OnAdStarted(videoPlaying); });
  Events::onRewardedVideoAdShowFailedEvent.Subscribe(this, [this] { OnAdShowFailed(videoPlaying); });
  Events::onRewardedVideoAdRewardedEvent.Subscribe(this, &AdsManager::onRewardedVideoAdRewardedEvent);
  Events::onRewardedVideoAdClosedEvent.Subscribe(this, &AdsManager::OnRewardedVideoAdClosed);
  Events::onRewardedVideoAvailabilityChangedEvent.Subscribe(this, &AdsManager::OnRewardedVideoAvailabilityChangedEvent);

  Events::onBannerAdLoadedEvent.Subscribe(this, &AdsManager::OnBannerAdLoadedEvent);
}

bool AdsManager::LoadBanner(engine::Color backgroundColor) {
  // Asked again in `OnBannerAdLoadedEvent`, as the answer may change while the banner loads.
  if (!CanDisplayBanner()) return false;
  const auto [r, g, b, a] = backgroundColor;
  // Compares the squared length with a tiny limit instead of testing four floats for exact zero.
  const bool isUnset = r * r + g * g + b * b + a * a < 1e-10f;
  Sdk().LoadBanner(isUnset ? engine::Color::White() : backgroundColor);
  return true;
}

void AdsManager::LoadHighValueAds() {
  if (DVR::HVA_IS_ENABLED()) Sdk().LoadHighValueInterstitial();
  if (DVR::HVA_RV_ENABLED()) Sdk().LoadHighValueRewardedVideoAd();
}

void AdsManager::LoadFastRewardedAds() {
  if (!DVR::FAST_RV_ENABLED()) return;
  // The extra video serves only these two popups, so it is not loaded when neither can open.
  if (ComebackBoostRVPopup::CannotOpenPopup() && IdleRewardsManager::CannotOpenPopup()) return;
  Sdk().LoadExtraRewardedVideoAd(FastRewardedVideoAdUnitID());
}

std::string AdsManager::FastRewardedVideoAdUnitID() { return DVR::ANDROID_FAST_REWARDED_VIDEO_AD_UNIT_ID(); }

int AdsManager::minTimeBetweenInterstitials() const {
  if (DVR::IS_PRESSURE_AFTER_X_IS_WATCHED_ENABLED()) {
    const HeavyViewerRule rule = ReadHeavyViewerRule();
    // The heavy viewer rule wins over the install age below, and it applies from the moment the
    // count reaches `watched`.
    if (isAdWatchedInSession >= rule.watched) return rule.seconds;
  }
  const int daysInstalled = engine::Calendar::DaysSince(Progress().firstLaunchDate);
  // Day 0 uses the D0 gap, days 1 and 2 use D1, and day 3 onwards uses D3.
  if (daysInstalled < 1) return DVR::IS_PRESSURE_D0();
  return daysInstalled < 3 ? DVR::IS_PRESSURE_D1() : DVR::IS_PRESSURE_D3();
}

bool AdsManager::CanDisplayInterstitial() const {
  // The gap must be exceeded, not just reached. A start time in the future makes the difference
  // negative, which keeps the gate shut for that much longer.
  return Clock::RealTime() - _lastInterstitialTime > minTimeBetweenInterstitials() && DVR::IS_ENABLED() &&
         DVR::ADS_ENABLED() && !Purchases().NoAd() &&
         (Sdk().IsInterstitialAvailable() || BackfillAdsController::IsInterstitialAvailable());
}

bool AdsManager::CanDisplayRewarded() const {
  // Unlike interstitials and banners, rewarded videos are still offered to a player who has bought
  // the removal of ads.
  return Clock::RealTime() - _lastRewardedTime > DVR::MIN_TIME_BETWEEN_RV() && DVR::RV_ENABLED() &&
         DVR::ADS_ENABLED() &&
         (Sdk().IsRewardedVideoAdAvailable() || BackfillAdsController::IsRewardedVideoAvailable());
}

bool AdsManager::CanDisplayBanner() { return DVR::BANNERS_ENABLED() && DVR::ADS_ENABLED() && !Purchases().NoAd(); }

bool AdsManager::TryShowRewardVideo(std::string_view placementName, std::string_view placementId, bool inRunRV,
                                    std::string_view uniqueRvPlacementID) {
  // Both refusals come before any state changes, so a refused request leaves the timers, the
  // counter and the claim id alone.
  if (IsEarlyOnboarding()) return false;
  // A fast placement depends only on its own unit having loaded. The gap and the switches in
  // `CanDisplayRewarded` apply to the other placements.
  if (IsFastPlacement(placementName) ? !fastRewardedAdAvailable() : !CanDisplayRewarded()) return false;

  // Remembered until the video closes, when it decides whether the daily mission event is sent.
  lastRVWatchedDuringRun = inRunRV;
  adName() = uniqueRvPlacementID.empty() ? placementName : uniqueRvPlacementID;

  const double now = Clock::RealTime();
  // The start lies in the future after a long first delay or a postponement. The seconds still
  // left are reported here, before the next assignment discards them.
  if (_lastInterstitialTime > now) {
    StudioAnalytics::TrackDesignEvent("Miscellaneous:OnboardingInterTimerReset",
                                      static_cast<float>(_lastInterstitialTime - now));
  }
  // Both timers restart at the request, so an interstitial cannot follow while the video is on its
  // way. The close handler sets them again.
  _lastInterstitialTime = _lastRewardedTime = now;
  CountAd(REWARDED_AD_TRIGGERED_COUNT, "Quality:OrderedRV:Triggered:");
  // For other than fast placements, the gate has just found a normal or backfill video, so false
  // is possible only if that changed in between.
  return ShowBestRewardedVideo(placementName, placementId);
}

bool AdsManager::TryShowInterstitial(std::string_view placementName, bool showAdBreak, std::string_view placementId) {
  if (!CanDisplayInterstitial()) return false;
  if (showAdBreak) {
    // The names are copied into strings because the countdown outlives this call, and the views
    // might by then point at text that is gone.
    _adBreak->ShowAdBreak(kAdBreakSeconds, [this, name = std::string(placementName), id = std::string(placementId)] {
      ExecuteShowInterstitial(name, id);
    });
  } else {
    ExecuteShowInterstitial(placementName, placementId);
  }
  return true;
}

void AdsManager::ExecuteShowInterstitial(std::string_view placementName, std::string_view placementId) {
  const double now = Clock::RealTime();
  // Sent before the timer is overwritten, as it reports the seconds since the previous start of
  // the gap.
  Sdk().TrackDesignEvent("Interstitials:Called", static_cast<float>(now - _lastInterstitialTime));
  _lastInterstitialTime = now;
  CountAd(INTERSTITIAL_AD_TRIGGERED_COUNT, "Quality:OrderedInter:Triggered:");
  ShowBestInterstitial(placementName, placementId);
}

void AdsManager::PostponeInterstitial() {
  // The extra delay adds to the usual gap: with 30 extra seconds and a gap of 60, the next
  // interstitial has to wait more than 90 seconds from now.
  _lastInterstitialTime = Clock::RealTime() + DVR::IS_ADDITIONAL_DELAY_AFTER_RV();
}

void AdsManager::OnAdStarted(bool& playing) {
  playing = true;
  References().speedManager->PauseFor(this);
}

void AdsManager::OnAdEnded(bool& playing) {
  playing = false;
  // The flag is cleared first, so the game resumes only when neither format is playing.
  if (!IsShowingAd()) References().speedManager->UnPauseFor(this);
}

// An ad may start and then fail, and no close follows that.
void AdsManager::OnAdShowFailed(bool& playing) {
  // A failure without a start never paused the game, so there is nothing to release.
  if (playing) OnAdEnded(playing);
}

void AdsManager::onRewardedVideoAdRewardedEvent() {
  // The reward and the close both postpone, each from its own moment, so the later of the two sets
  // the final start of the gap.
  PostponeInterstitial();
  OnRewardedWatchedAnalytics();
}

void AdsManager::OnRewardedVideoAdClosed() {
  // Measured again from the close, so the time spent watching does not count towards the gap.
  _lastRewardedTime = Clock::RealTime();
  PostponeInterstitial();
  OnAdEnded(videoPlaying);
  StudioAnalytics::UA::TrackActivityMilestones(StudioAnalytics::UA::RV_WATCHED_ACTIVITY);
  if (lastRVWatchedDuringRun) References().DailyMissionEventsManager->TriggerMissionEvent_OnRVWatchedDuringRun();
}

void AdsManager::OnInterstitialAdClosed() {
  _lastInterstitialTime = Clock::RealTime();
  OnAdEnded(interstitialPlaying);
  const int watched = CountAd(INTERSTITIAL_AD_WATCHED_COUNT, "Quality:OrderedInter:Watched:");
  // Must come before the popup check below, which compares the count including this ad.
  ++isAdWatchedInSession;
  StudioAnalytics::UA::TrackActivityMilestones(StudioAnalytics::UA::IS_WATCHED_ACTIVITY);
  if (DVR::POPUP_IAP_PLACEMENT_AFTER_IS() &&
      isAdWatchedInSession == DVR::POPUP_IAP_PLACEMENT_IS_SHOWED_BEFORE_REMOVE_AD()) {
    PurchaseManager::Instance()->ShowRemoveAdPopup("AfterIsShowed");
  }
  sdk::Analytics::SetUserProperty("blt_is_watched_count", watched);
}

void AdsManager::OnBannerAdLoadedEvent() {
  if (CanDisplayBanner()) Sdk().ShowBanner();
}

void AdsManager::OnRewardedVideoAvailabilityChangedEvent(bool available, const sdk::AdInfo& ad) {
  if (!available) return;
  // Nothing here sets the flag back to false, and a report of unavailability returns above. Once
  // the fast unit has loaded, it counts as ready from then on.
  if (ad.PlacementId == FastRewardedVideoAdUnitID()) fastRewardedAdAvailable() = true;
  StudioAnalytics::TrackVideoAdUnitLoadTime(ad.PlacementId);
}

}  // namespace game
