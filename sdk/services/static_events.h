#pragma once

#include "engine/core/global.h"

#include "engine/core/event.h"
#include "sdk/services/ad_records.h"
#include "sdk/services/callback_list.h"

namespace sdk {

/// Tells the game that the SDK is ready and what happens to its ads. Everything is raised on the main thread.
///
/// Ad events flow only once the SDK is initialized. An exception from an ad handler skips the later handlers.
class Events {
 public:
  /// Raised once, and not for later subscribers: ask `PelkoKorvel::Bridge().IsInitialized()` first.
  static inline CallbackList<> onInitialized;
  static inline engine::Event<> PrivacyFlowCompleted;

  static inline CallbackList<AdInfo> onRewardedVideoAdClosedEvent;
  static inline CallbackList<bool, AdInfo> onRewardedVideoAvailabilityChangedEvent;
  static inline CallbackList<AdInfo> onRewardedVideoAdStartedEvent;
  static inline CallbackList<VideoAdReward, AdInfo> onRewardedVideoAdRewardedEvent;
  static inline CallbackList<AdInfo> onRewardedVideoAdShowFailedEvent;
  static inline CallbackList<AdInfo> onInterstitialAdReadyEvent;
  static inline CallbackList<AdInfo> onInterstitialAdShowSucceededEvent;
  static inline CallbackList<AdInfo> onInterstitialAdShowFailedEvent;
  static inline CallbackList<AdInfo> onInterstitialAdClosedEvent;
  static inline CallbackList<AdInfo> onBannerAdLoadFailedEvent;
  static inline CallbackList<AdInfo> onBannerAdLoadedEvent;

  // These accept subscribers, but the ads core reports nothing that raises them.
  static inline CallbackList<AdInfo> onRewardedVideoAdClickedEvent;
  static inline CallbackList<AdInfo> onInterstitialAdLoadFailedEvent;
  static inline CallbackList<AdInfo> onInterstitialAdClickedEvent;
  static inline CallbackList<AdInfo> onInterstitialAdOpenedEvent;
  static inline CallbackList<AdInfo> onBannerAdLeftApplicationEvent;
  static inline CallbackList<AdInfo> onBannerAdScreenDismissedEvent;
  static inline CallbackList<AdInfo> onBannerAdScreenPresentedEvent;
  static inline CallbackList<AdInfo> onBannerAdClickedEvent;

  static bool IsPrivacyFlowCompleted() { return privacyFlowCompleted; }

  /// Raises `onInitialized`. A failing handler is logged and the others still run.
  static void OnInitialized();
  static void OnPrivacyFlowCompleted();
  /// Drops every subscriber.
  static void Reset();

 private:
  struct PrivacyFlowCompletedTag;
  static inline engine::GlobalMember<bool, PrivacyFlowCompletedTag> privacyFlowCompleted;
};

}  // namespace sdk
