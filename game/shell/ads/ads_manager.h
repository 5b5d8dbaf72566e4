#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "sdk/core/scene/singleton.h"

namespace sdk {
struct AdInfo;
}  // namespace sdk

namespace game {

class AdBreak;

/// The game's one gate to advertising: it paces ads, picks the ad unit, counts what was shown and holds the game
/// while an ad plays. It grants no rewards: see `RVTicketButton`.
class AdsManager final : public sdk::Singleton<AdsManager> {
 public:
  static constexpr std::string_view REWARDED_AD_TRIGGERED_COUNT =
      "dar.urezuzivod.oreroruzari.rewarded_ad_triggered_count";
  static constexpr std::string_view REWARDED_AD_WATCHED_COUNT = "dar.urezuzivod.oreroruzari.rewarded_ad_watched_count";
  static constexpr std::string_view INTERSTITIAL_AD_TRIGGERED_COUNT =
      "dar.urezuzivod.oreroruzari.interstitial_ad_triggered_count";
  static constexpr std::string_view INTERSTITIAL_AD_WATCHED_COUNT =
      "dar.urezuzivod.oreroruzari.interstitial_ad_watched_count";

  static void Describe(engine::Type<AdsManager>& type);

  /// True when the video was asked for. Its reward is claimed under `uniqueRvPlacementID`, or else `placementName`.
  bool TryShowRewardVideo(std::string_view placementName, std::string_view placementId = {}, bool inRunRV = false,
                          std::string_view uniqueRvPlacementID = {});
  /// True when the gates passed. They are not asked again after the ad break.
  bool TryShowInterstitial(std::string_view placementName, bool showAdBreak, std::string_view placementId = {});
  /// A colour of all zeros means white. Returns `CanDisplayBanner`.
  bool LoadBanner(engine::Color backgroundColor);

  bool CanDisplayInterstitial() const;
  bool CanDisplayRewarded() const;
  static bool CanDisplayBanner();
  /// In seconds.
  int minTimeBetweenInterstitials() const;
  /// From an ad's start until it closes or fails.
  bool IsShowingAd() const { return videoPlaying || interstitialPlaying; }

  static std::string FastRewardedVideoAdUnitID();

  /// The claim id of the last accepted request for a rewarded video.
  static std::string& adName();
  /// The fast rewarded unit has had an ad at some time.
  static bool& fastRewardedAdAvailable();

 private:
  static constexpr double kLongAgo = std::numeric_limits<float>::lowest();

  void OnCreate() override;
  void DelayFirstInterstitial();
  void SubscribeToAdEvents();
  static void LoadHighValueAds();
  static void LoadFastRewardedAds();

  void ExecuteShowInterstitial(std::string_view placementName, std::string_view placementId);
  void PostponeInterstitial();

  // Each takes the flag of the ad's format.
  void OnAdStarted(bool& playing);
  void OnAdEnded(bool& playing);
  void OnAdShowFailed(bool& playing);

  void onRewardedVideoAdRewardedEvent();
  void OnRewardedVideoAdClosed();
  void OnInterstitialAdClosed();
  void OnBannerAdLoadedEvent();
  void OnRewardedVideoAvailabilityChangedEvent(bool available, const sdk::AdInfo& ad);

  engine::Ref<AdBreak> _adBreak;

  /// Interstitials closed since the scene was loaded.
  int isAdWatchedInSession = 0;
  /// The real time from which the gap between interstitials is measured. It may lie in the future.
  double _lastInterstitialTime = kLongAgo;
  double _lastRewardedTime = kLongAgo;
  bool lastRVWatchedDuringRun = false;
  bool videoPlaying = false;
  bool interstitialPlaying = false;
};

}  // namespace game
