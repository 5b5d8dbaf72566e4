/*
 * Raises the two lifecycle events and clears the subscribers of all events.
 */
#include "sdk/services/static_events.h"

#include <exception>

#include "engine/core/log.h"

namespace sdk {

void Events::OnInitialized() {
  onInitialized.RaiseGuarded([](const std::exception& failure) { engine::Log::Error(failure.what()); });
}

void Events::OnPrivacyFlowCompleted() {
  // Set before the raise, so a handler that asks `IsPrivacyFlowCompleted` already gets true.
  privacyFlowCompleted = true;
  PrivacyFlowCompleted.Raise();
}

// Touches subscribers only; `privacyFlowCompleted` keeps its value.
void Events::Reset() {
  onInitialized.Clear();
  PrivacyFlowCompleted.Clear();
  onRewardedVideoAvailabilityChangedEvent.Clear();
  onRewardedVideoAdRewardedEvent.Clear();
  // Takes the events that carry just an `AdInfo`; those with other arguments are cleared one by
  // one above. An event missing from both would keep its subscribers after `Reset`.
  for (CallbackList<AdInfo>* list :
       {&onRewardedVideoAdClosedEvent.Get(), &onRewardedVideoAdStartedEvent.Get(),
        &onRewardedVideoAdShowFailedEvent.Get(), &onRewardedVideoAdClickedEvent.Get(),
        &onInterstitialAdReadyEvent.Get(), &onInterstitialAdLoadFailedEvent.Get(),
        &onInterstitialAdShowSucceededEvent.Get(), &onInterstitialAdShowFailedEvent.Get(),
        &onInterstitialAdClickedEvent.Get(), &onInterstitialAdOpenedEvent.Get(), &onInterstitialAdClosedEvent.Get(),
        &onBannerAdLeftApplicationEvent.Get(), &onBannerAdScreenDismissedEvent.Get(),
        &onBannerAdScreenPresentedEvent.Get(), &onBannerAdClickedEvent.Get(), &onBannerAdLoadFailedEvent.Get(),
        &onBannerAdLoadedEvent.Get()}) {
    list->Clear();
  }
}

}  // namespace sdk
