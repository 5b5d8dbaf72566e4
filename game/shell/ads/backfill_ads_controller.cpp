/*
 * Asks the SDK for one extra interstitial and one extra rewarded video when a remote boolean
 * allows it, and answers whether they are available. Setup waits until the remote variables and
 * the SDK are both initialized, then subscribes to the boolean, whose value decides whether the
 * load may start. The flags and the owner of the subscriptions sit in one global state, which the
 * static methods share.
 */
#include "game/shell/ads/backfill_ads_controller.h"

#include "engine/core/global.h"
#include "game/run/balancing/dvr.h"
#include "sdk/core/pelko_korvel.h"
#include "sdk/services/variables/tarvik_config.h"

namespace game {

namespace {

struct BackfillAdsControllerState {
  bool _isLoadedExtraAd = false;
  bool _isFeatureActive = false;
  bool isSetUp = false;
  /// Owns the subscriptions to the SDK, which end with the app.
  engine::Tracked subscriptions;
};

const engine::Tracked* Subscriptions() { return &engine::Global<BackfillAdsControllerState>().subscriptions; }

}  // namespace

bool& BackfillAdsController::_isLoadedExtraAd() {
  return engine::Global<BackfillAdsControllerState>()._isLoadedExtraAd;
}
bool& BackfillAdsController::_isFeatureActive() {
  return engine::Global<BackfillAdsControllerState>()._isFeatureActive;
}
bool& BackfillAdsController::isSetUp() { return engine::Global<BackfillAdsControllerState>().isSetUp; }

using sdk::PelkoKorvel;

void BackfillAdsController::Initialize() {
  OnEitherInitialized();
  if (isSetUp()) return;
  // Reached when one side is not ready yet. Either may finish last, so both are subscribed: the
  // earlier call fails the check in `OnEitherInitialized`, and the later one sets up.
  sdk::Tarvik::Config::OnInitialized(Subscriptions(), OnEitherInitialized);
  sdk::Events::onInitialized.Subscribe(Subscriptions(), [] { OnEitherInitialized(); });
}

bool BackfillAdsController::IsInterstitialAvailable() {
  // While the switch is off, even a loaded ad counts as unavailable.
  return _isFeatureActive() && PelkoKorvel::Bridge().IsInterstitialAvailable(InterstitialId);
}

bool BackfillAdsController::IsRewardedVideoAvailable() {
  return _isFeatureActive() && PelkoKorvel::Bridge().IsRewardedVideoAdAvailable(RewardedVideoId);
}

void BackfillAdsController::OnEitherInitialized() {
  if (!isSetUp() && sdk::Tarvik::Config::Initialized() && PelkoKorvel::Bridge().IsInitialized()) SetupAdLoading();
}

void BackfillAdsController::SetupAdLoading() {
  isSetUp() = true;
  const auto follow = [](bool active) {
    _isFeatureActive() = active;
    TryLoadAds();
  };
  // Notifying on subscribe applies the current value at once, without waiting for a change.
  sdk::Tarvik::Config::DvrDatabase()
      .Booleans.GetOrCreate(DVR::ANDROID_ADS_BACKFILL.key, DVR::ANDROID_ADS_BACKFILL.defaultValue)
      .Subscribe(Subscriptions(), follow, /*notifyOnSubscribe=*/true);
}

void BackfillAdsController::TryLoadAds() {
  // Nothing clears `_isLoadedExtraAd`, so turning the switch off and on again requests no second
  // load.
  if (!_isFeatureActive() || _isLoadedExtraAd()) return;
  PelkoKorvel::Bridge().LoadExtraInterstitial(InterstitialId);
  PelkoKorvel::Bridge().LoadExtraRewardedVideoAd(RewardedVideoId);
  _isLoadedExtraAd() = true;
}

}  // namespace game
