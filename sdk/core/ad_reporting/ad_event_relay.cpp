#include "sdk/core/ad_reporting/ad_event_relay.h"

#include <optional>

#include "sdk/ads/contracts/adverts.h"
#include "sdk/services/static_events.h"

namespace sdk {
namespace {

using MaybeAd = std::optional<ads::IAdInfo>;

AdInfo InfoOf(const MaybeAd& ad, AdType adType) { return {ad ? ad->AdUnitId : "", adType, AdPlacementType::Default}; }

auto Raising(const CallbackList<AdInfo>& target, AdType adType) {
  return [&target, adType](const ads::IAdInfo& ad) { target.Raise(InfoOf(ad, adType)); };
}

void RelayBanners(const engine::Tracked* owner, ads::IBannerAdEvents& events) {
  events.AdLoaded.Subscribe(owner, Raising(Events::onBannerAdLoadedEvent, AdType::Banner));
  events.AdLoadFailed.Subscribe(owner, Raising(Events::onBannerAdLoadFailedEvent, AdType::Banner));
}

void RelayInterstitials(const engine::Tracked* owner, ads::IInterstitialAdEvents& events) {
  constexpr AdType kType = AdType::Interstitial;
  events.AdAvailabilityChanged.Subscribe(owner, [](const MaybeAd& ad, bool isAvailable) {
    if (isAvailable) Events::onInterstitialAdReadyEvent.Raise(InfoOf(ad, kType));
  });
  events.AdShown.Subscribe(owner, Raising(Events::onInterstitialAdShowSucceededEvent, kType));
  events.AdShowFailed.Subscribe(owner, Raising(Events::onInterstitialAdShowFailedEvent, kType));
  events.AdHidden.Subscribe(owner, Raising(Events::onInterstitialAdClosedEvent, kType));
}

void RelayRewardedAds(const engine::Tracked* owner, ads::IRewardedAdEvents& events) {
  constexpr AdType kType = AdType::RewardedVideo;
  events.AdAvailabilityChanged.Subscribe(owner, [](const MaybeAd& ad, bool isAvailable) {
    Events::onRewardedVideoAvailabilityChangedEvent.Raise(isAvailable, InfoOf(ad, kType));
  });
  events.AdShown.Subscribe(owner, Raising(Events::onRewardedVideoAdStartedEvent, kType));
  events.AdShowFailed.Subscribe(owner, Raising(Events::onRewardedVideoAdShowFailedEvent, kType));
  events.AdHidden.Subscribe(owner, Raising(Events::onRewardedVideoAdClosedEvent, kType));
  events.AdRewardEarned.Subscribe(owner, [](const ads::IAdInfo& ad, const ads::IAdReward& reward) {
    Events::onRewardedVideoAdRewardedEvent.Raise({reward.Name, reward.Amount, reward.AdPlacementName},
                                                 InfoOf(ad, kType));
  });
}

}  // namespace

void SubscribeToAdEvents(const engine::Tracked* owner, ads::IAdverts& adverts) {
  RelayBanners(owner, adverts.Banner().Events());
  RelayInterstitials(owner, adverts.Interstitial().Events());
  RelayRewardedAds(owner, adverts.Rewarded().Events());
}

}  // namespace sdk
