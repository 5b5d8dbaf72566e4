#pragma once

#include "engine/core/global.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/tasks/task.h"
#include "sdk/ads/contracts/ad_types.h"

// The ads core as the facade sees it. Main thread only.

namespace sdk::ads {

class IBannerAdProvider;
class IInterstitialAdProvider;
class IRewardedAdProvider;

struct IInterstitialAdEvents {
  /// Without an identity when no ad is loaded.
  engine::Event<std::optional<IAdInfo>, bool> AdAvailabilityChanged;
  engine::Event<IAdInfo> AdShown;
  engine::Event<IAdInfo> AdShowFailed;
  engine::Event<IAdInfo> AdHidden;
};

struct IRewardedAdEvents : IInterstitialAdEvents {
  engine::Event<IAdInfo, IAdReward> AdRewardEarned;
};

struct IBannerAdEvents {
  engine::Event<IAdInfo> AdLoaded;
  engine::Event<IAdInfo> AdLoadFailed;
};

/// One full-screen format. It loads its ads by itself.
template <class EventSet>
class IFullScreenAds {
 public:
  virtual ~IFullScreenAds() = default;

  virtual EventSet& Events() = 0;
  /// An ad is loaded and the ad policies allow it now.
  virtual bool IsAdAvailable() = 0;
  virtual bool IsHighValueAdAvailable() = 0;
  /// The outcome arrives through `Events`.
  virtual void ShowAd(const std::string& placementName) = 0;
};

using IRewardedAds = IFullScreenAds<IRewardedAdEvents>;
using IInterstitialAds = IFullScreenAds<IInterstitialAdEvents>;

class IBannerStyle {
 public:
  virtual ~IBannerStyle() = default;

  virtual BannerPosition Position() const = 0;
  virtual void SetPosition(BannerPosition position) = 0;
  virtual engine::Color BackgroundColor() const = 0;
  virtual void SetBackgroundColor(engine::Color color) = 0;
};

class IBannerAds {
 public:
  virtual ~IBannerAds() = default;

  virtual IBannerAdEvents& Events() = 0;
  virtual IBannerStyle& AdStyle() = 0;
  /// Loads a banner in the current style.
  virtual void LoadAd(const std::optional<std::string>& placementName) = 0;
  virtual void ShowAd() = 0;
  virtual void HideAd() = 0;
  virtual AdRect GetAdRect() = 0;
  virtual void DestroyAd() = 0;
};

/// The ads core.
///
/// The boot's second phase creates the class that is registered with this base through the `DependencyActivator`,
/// which then also provides the three chosen providers, each as a `std::shared_ptr` that is null when the program has
/// none. If there is no such class, that phase fails.
class IAdverts {
 public:
  virtual ~IAdverts() = default;

  /// Null until the boot has built it.
  static inline engine::GlobalMember<std::shared_ptr<IAdverts>, IAdverts> Instance;

  virtual IRewardedAds& Rewarded() = 0;
  virtual IInterstitialAds& Interstitial() = 0;
  virtual IBannerAds& Banner() = 0;

  /// Called once, when the internet is reachable and the remote variables are initialized.
  virtual engine::Task<> InitializeAsync() = 0;

  /// The providers in use, whose events the ad analytics follow. A missing one is replaced by one that does nothing.
  virtual IRewardedAdProvider& RewardedAdProvider() = 0;
  virtual IInterstitialAdProvider& InterstitialAdProvider() = 0;
  virtual IBannerAdProvider& BannerAdProvider() = 0;
  /// The answer of the rewarded ads' blocker; absent when they are not governed by policies.
  virtual std::optional<AdCapResult> GetRewardedAdCapReached() = 0;
};

}  // namespace sdk::ads
