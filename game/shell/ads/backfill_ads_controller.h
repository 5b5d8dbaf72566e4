#pragma once

#include <string_view>

namespace game {

/// A second pair of ad units for when the SDK's own have no ad. It follows the remote switch ANDROID_ADS_BACKFILL.
class BackfillAdsController {
 public:
  static constexpr std::string_view InterstitialId = "4be09d27a1c6f853";
  static constexpr std::string_view RewardedVideoId = "e85a13fc70d492b6";

  /// Starts following the switch as soon as both the SDK and the remote variables are initialized.
  static void Initialize();

  static bool IsFeatureActive() { return _isFeatureActive(); }
  static bool IsInterstitialAvailable();
  static bool IsRewardedVideoAvailable();

 private:
  static void OnEitherInitialized();
  static void SetupAdLoading();
  static void TryLoadAds();

  static bool& _isLoadedExtraAd();
  static bool& _isFeatureActive();
  static bool& isSetUp();
};

}  // namespace game
