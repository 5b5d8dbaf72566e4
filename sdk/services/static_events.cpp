#include "sdk/services/static_events.h"

#include <exception>

#include "engine/core/log.h"

namespace sdk {

void Events::OnInitialized() {
  onInitialized.RaiseGuarded([](const std::exception& failure) { engine::Log::Error(failure.what()); });
}

void Events::OnPrivacyFlowCompleted() {
  privacyFlowCompleted = true;
  PrivacyFlowCompleted.Raise();
}

void Events::Reset() {
  onInitialized.Clear();
  PrivacyFlowCompleted.Clear();
  onRewardedVideoAvailabilityChangedEvent.Clear();
  onRewardedVideoAdRewardedEvent.Clear();
  for (CallbackList<AdInfo>* list :
       {&onRewardedVideoAdClosedEvent, &onRewardedVideoAdStartedEvent, &onRewardedVideoAdShowFailedEvent,
        &onRewardedVideoAdClickedEvent, &onInterstitialAdReadyEvent, &onInterstitialAdLoadFailedEvent,
        &onInterstitialAdShowSucceededEvent, &onInterstitialAdShowFailedEvent, &onInterstitialAdClickedEvent,
        &onInterstitialAdOpenedEvent, &onInterstitialAdClosedEvent, &onBannerAdLeftApplicationEvent,
        &onBannerAdScreenDismissedEvent, &onBannerAdScreenPresentedEvent, &onBannerAdClickedEvent,
        &onBannerAdLoadFailedEvent, &onBannerAdLoadedEvent}) {
    list->Clear();
  }
}

}  // namespace sdk
