/*
 * Adapts the mediation's rewarded and interstitial ads to the provider contracts with one
 * template. Calls go out through LoadAdAsync and ShowAd, and results come back through callbacks
 * registered for the whole format, so each handler uses the ad unit id in its argument. The
 * handlers update the load monitors or the analytics controller where needed, then raise the
 * contract's event through SafeInvoke.
 */
#include "sdk/ads/mediation/full_screen_providers.h"

#include <cmath>

namespace sdk::ads {
namespace {

using platform::AdFormat;
using platform::MediatedAd;

IAdInfo InfoOf(const MediatedAd& ad) { return {ad.adUnitId, ad.placement}; }

}  // namespace

AdRevenueData CreateAdRevenueData(const MediatedAd& ad) {
  const bool isUnknown = std::abs(ad.revenue + 1) <= 0.0001;
  return {.AdPlatform = "AppLovin",
          .Currency = "USD",
          .Revenue = isUnknown ? 0 : ad.revenue,
          .NetworkName = ad.networkName,
          .AdPlacamentName = ad.placement,
          .AdUnitId = ad.adUnitId,
          .Precision = isUnknown ? "error" : ad.revenuePrecision};
}

template <class Contract>
MediatedFullScreenProvider<Contract>::MediatedFullScreenProvider(const MediationContext& context)
    : MediatedProvider(kIsRewarded ? AdFormat::kRewarded : AdFormat::kInterstitial, *this, context) {}

template <class Contract>
engine::Task<> MediatedFullScreenProvider<Contract>::InitializeAsync() {
  // Subscribed before Start, so the handlers are in place when the mediation begins to work for
  // this format.
  platform::MediationCallbacks& callbacks = platform::GetAdMediation().Callbacks(format);
  callbacks.onDisplayed.Subscribe(this, &MediatedFullScreenProvider::OnDisplayed);
  callbacks.onDisplayFailed.Subscribe(this, &MediatedFullScreenProvider::OnDisplayFailed);
  callbacks.onClicked.Subscribe(this, &MediatedFullScreenProvider::OnClicked);
  callbacks.onRevenuePaid.Subscribe(this, &MediatedFullScreenProvider::OnRevenuePaid);
  callbacks.onHidden.Subscribe(this, &MediatedFullScreenProvider::OnHidden);
  // Compiled for rewarded ads only, as the interstitial contract has no reward event. The prefix
  // this-> is needed because the event lives in a base that depends on Contract.
  if constexpr (kIsRewarded) {
    callbacks.onRewardReceived.Subscribe(this, [this](const platform::MediatedReward& reward, const MediatedAd& ad) {
      SafeInvoke(this->AdRewardEarned, InfoOf(ad), IAdReward{reward.label, reward.amount, ad.placement});
    });
  }
  return Start();
}

template <class Contract>
bool MediatedFullScreenProvider<Contract>::CanShowAd(const std::string& adUnitId) const {
  // Asks the mediation each time instead of keeping a flag, so an ad that stops being ready is
  // noticed.
  return platform::GetAdMediation().IsReady(format, adUnitId);
}

template <class Contract>
engine::Task<bool> MediatedFullScreenProvider<Contract>::LoadAdAsync(std::string adUnitId) {
  return Load(adUnitId, [this, adUnitId] {
    // Trying again is the waterfall's job.
    platform::GetAdMediation().SetAdUnitParameter(format, adUnitId, "disable_auto_retries", "true");
    platform::GetAdMediation().Load(format, adUnitId);
  });
}

template <class Contract>
void MediatedFullScreenProvider<Contract>::ShowAd(const std::string& adUnitId, const std::string& placementName) {
  // A show that fails validation ends like a failed display: the event tells the front to load
  // again, and the load is marked as used up. Show is not called, so no callback will follow.
  if (!monitors.ValidateAdCanShow(adUnitId)) {
    SafeInvoke(this->AdShowFailed, IAdInfo{adUnitId, placementName});
    return monitors.AdLoadConsumed(adUnitId);
  }
  const std::string customData = _analyticsController.MakeFullScreenAdCustomData(adUnitId, placementName);
  // Tracking starts before Show, so that a display or failure callback finds it already running.
  _analyticsController.StartTrackingAppKilledDuringAd(adUnitId);
  platform::GetAdMediation().Show(format, adUnitId, placementName, customData);
}

template <class Contract>
void MediatedFullScreenProvider<Contract>::OnDisplayed(const MediatedAd& ad) {
  // The load is spent once the ad is on screen, so OnHidden does not consume it again.
  monitors.AdLoadConsumed(ad.adUnitId);
  _analyticsController.RegisterAdDisplayed(ad.adUnitId);
  SafeInvoke(this->AdShown, InfoOf(ad));
}

template <class Contract>
void MediatedFullScreenProvider<Contract>::OnDisplayFailed(const platform::MediationError&, const MediatedAd& ad) {
  // Consumed before the event is raised, because the full-screen front reacts to AdShowFailed by
  // requesting the next load. The error itself is not passed on.
  monitors.AdLoadConsumed(ad.adUnitId);
  _analyticsController.RegisterAdDisplayFailed(ad.adUnitId);
  SafeInvoke(this->AdShowFailed, InfoOf(ad));
}

template <class Contract>
void MediatedFullScreenProvider<Contract>::OnClicked(const MediatedAd& ad) {
  _analyticsController.RegisterAdClicked(ad.adUnitId);
  SafeInvoke(this->AdClicked, InfoOf(ad));
}

template <class Contract>
void MediatedFullScreenProvider<Contract>::OnRevenuePaid(const MediatedAd& ad) {
  SafeInvoke(this->AdRevenuePaid, CreateAdRevenueData(ad));
}

template <class Contract>
void MediatedFullScreenProvider<Contract>::OnHidden(const MediatedAd& ad) {
  _analyticsController.RegisterAdHidden(ad);
  SafeInvoke(this->AdHidden, InfoOf(ad));
}

// The member templates are defined in this source file, so other sources can link only to the
// instantiations named here. Another contract needs its own line.
template class MediatedFullScreenProvider<IRewardedAdProvider>;
template class MediatedFullScreenProvider<IInterstitialAdProvider>;

}  // namespace sdk::ads
