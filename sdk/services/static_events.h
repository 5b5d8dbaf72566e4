/*
 * Declares the events through which the SDK speaks to the game, as static members that need no
 * instance of `Events`. Handlers subscribe on the public members directly. The class has raising
 * methods only for the two lifecycle events, while ad events are raised on the members themselves.
 * The completion of the privacy flow is also kept as a flag, so it can be asked for after the
 * event has passed.
 */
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
  struct OnInitializedTag;
  static inline engine::GlobalEvent<CallbackList<>, OnInitializedTag> onInitialized;
  struct PrivacyFlowCompletedEventTag;
  // Code that may subscribe late can ask `IsPrivacyFlowCompleted` first; the flag is already set
  // when this is raised.
  static inline engine::GlobalEvent<engine::Event<>, PrivacyFlowCompletedEventTag> PrivacyFlowCompleted;

  // The tags are declared but never defined. They serve only to give each event a type of its own,
  // since many share `CallbackList<AdInfo>`, so a new event needs a new tag. It also needs a place
  // in `Reset`, which names the events one by one.
  struct OnRewardedVideoAdClosedEventTag;
  static inline engine::GlobalEvent<CallbackList<AdInfo>, OnRewardedVideoAdClosedEventTag> onRewardedVideoAdClosedEvent;
  struct OnRewardedVideoAvailabilityChangedEventTag;
  // The bool comes ahead of the ad's data, so this list has another type than its neighbours and
  // `Reset` clears it on its own line.
  static inline engine::GlobalEvent<CallbackList<bool, AdInfo>, OnRewardedVideoAvailabilityChangedEventTag>
      onRewardedVideoAvailabilityChangedEvent;
  struct OnRewardedVideoAdStartedEventTag;
  static inline engine::GlobalEvent<CallbackList<AdInfo>, OnRewardedVideoAdStartedEventTag>
      onRewardedVideoAdStartedEvent;
  struct OnRewardedVideoAdRewardedEventTag;
  // Handlers receive the reward first and then the ad it came from. `Reset` clears this one
  // separately too.
  static inline engine::GlobalEvent<CallbackList<VideoAdReward, AdInfo>, OnRewardedVideoAdRewardedEventTag>
      onRewardedVideoAdRewardedEvent;
  struct OnRewardedVideoAdShowFailedEventTag;
  static inline engine::GlobalEvent<CallbackList<AdInfo>, OnRewardedVideoAdShowFailedEventTag>
      onRewardedVideoAdShowFailedEvent;
  struct OnInterstitialAdReadyEventTag;
  static inline engine::GlobalEvent<CallbackList<AdInfo>, OnInterstitialAdReadyEventTag> onInterstitialAdReadyEvent;
  struct OnInterstitialAdShowSucceededEventTag;
  static inline engine::GlobalEvent<CallbackList<AdInfo>, OnInterstitialAdShowSucceededEventTag>
      onInterstitialAdShowSucceededEvent;
  struct OnInterstitialAdShowFailedEventTag;
  static inline engine::GlobalEvent<CallbackList<AdInfo>, OnInterstitialAdShowFailedEventTag>
      onInterstitialAdShowFailedEvent;
  struct OnInterstitialAdClosedEventTag;
  static inline engine::GlobalEvent<CallbackList<AdInfo>, OnInterstitialAdClosedEventTag> onInterstitialAdClosedEvent;
  struct OnBannerAdLoadFailedEventTag;
  static inline engine::GlobalEvent<CallbackList<AdInfo>, OnBannerAdLoadFailedEventTag> onBannerAdLoadFailedEvent;
  struct OnBannerAdLoadedEventTag;
  static inline engine::GlobalEvent<CallbackList<AdInfo>, OnBannerAdLoadedEventTag> onBannerAdLoadedEvent;

  // These accept subscribers, but the ads core reports nothing that raises them.
  struct OnRewardedVideoAdClickedEventTag;
  // `Reset` clears the events of this group as well, so subscribing to them leaves nothing behind
  // after it.
  static inline engine::GlobalEvent<CallbackList<AdInfo>, OnRewardedVideoAdClickedEventTag>
      onRewardedVideoAdClickedEvent;
  struct OnInterstitialAdLoadFailedEventTag;
  static inline engine::GlobalEvent<CallbackList<AdInfo>, OnInterstitialAdLoadFailedEventTag>
      onInterstitialAdLoadFailedEvent;
  struct OnInterstitialAdClickedEventTag;
  static inline engine::GlobalEvent<CallbackList<AdInfo>, OnInterstitialAdClickedEventTag> onInterstitialAdClickedEvent;
  struct OnInterstitialAdOpenedEventTag;
  static inline engine::GlobalEvent<CallbackList<AdInfo>, OnInterstitialAdOpenedEventTag> onInterstitialAdOpenedEvent;
  struct OnBannerAdLeftApplicationEventTag;
  static inline engine::GlobalEvent<CallbackList<AdInfo>, OnBannerAdLeftApplicationEventTag>
      onBannerAdLeftApplicationEvent;
  struct OnBannerAdScreenDismissedEventTag;
  static inline engine::GlobalEvent<CallbackList<AdInfo>, OnBannerAdScreenDismissedEventTag>
      onBannerAdScreenDismissedEvent;
  struct OnBannerAdScreenPresentedEventTag;
  static inline engine::GlobalEvent<CallbackList<AdInfo>, OnBannerAdScreenPresentedEventTag>
      onBannerAdScreenPresentedEvent;
  struct OnBannerAdClickedEventTag;
  static inline engine::GlobalEvent<CallbackList<AdInfo>, OnBannerAdClickedEventTag> onBannerAdClickedEvent;

  // Once true it stays true for this class: nothing here sets it back, not even `Reset`.
  static bool IsPrivacyFlowCompleted() { return privacyFlowCompleted; }

  /// Raises `onInitialized`. A failing handler is logged and the others still run.
  static void OnInitialized();
  // Sets the flag and then raises `PrivacyFlowCompleted`. Unlike `OnInitialized` it passes no
  // failure handler, so an exception that leaves the raise reaches the caller.
  static void OnPrivacyFlowCompleted();
  /// Drops every subscriber.
  static void Reset();

 private:
  struct PrivacyFlowCompletedTag;
  // Private, so that `OnPrivacyFlowCompleted` is the only place that writes it and the flag and
  // the event stay in step.
  static inline engine::GlobalMember<bool, PrivacyFlowCompletedTag> privacyFlowCompleted;
};

}  // namespace sdk
