#include "game/shell/ads/backfill_ads_controller.h"

#include "game/run/balancing/dvr.h"
#include "sdk/core/pelko_korvel.h"
#include "sdk/services/variables/tarvik_config.h"

namespace game {

using sdk::PelkoKorvel;

void BackfillAdsController::Initialize() {
  OnEitherInitialized();
  if (isSetUp) return;
  sdk::Tarvik::Config::OnInitialized(engine::Process(), OnEitherInitialized);
  sdk::Events::onInitialized.Subscribe(engine::Process(), [] { OnEitherInitialized(); });
}

bool BackfillAdsController::IsInterstitialAvailable() {
  return _isFeatureActive && PelkoKorvel::Bridge().IsInterstitialAvailable(InterstitialId);
}

bool BackfillAdsController::IsRewardedVideoAvailable() {
  return _isFeatureActive && PelkoKorvel::Bridge().IsRewardedVideoAdAvailable(RewardedVideoId);
}

void BackfillAdsController::OnEitherInitialized() {
  if (!isSetUp && sdk::Tarvik::Config::Initialized() && PelkoKorvel::Bridge().IsInitialized()) SetupAdLoading();
}

void BackfillAdsController::SetupAdLoading() {
  isSetUp = true;
  const auto follow = [](bool active) {
    _isFeatureActive = active;
    TryLoadAds();
  };
  sdk::Tarvik::Config::DvrDatabase()
      .Booleans.GetOrCreate(DVR::ANDROID_ADS_BACKFILL.key, DVR::ANDROID_ADS_BACKFILL.defaultValue)
      .Subscribe(engine::Process(), follow, /*notifyOnSubscribe=*/true);
}

void BackfillAdsController::TryLoadAds() {
  if (!_isFeatureActive || _isLoadedExtraAd) return;
  PelkoKorvel::Bridge().LoadExtraInterstitial(InterstitialId);
  PelkoKorvel::Bridge().LoadExtraRewardedVideoAd(RewardedVideoId);
  _isLoadedExtraAd = true;
}

}  // namespace game
