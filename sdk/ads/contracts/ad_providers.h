#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/tasks/task.h"
#include "sdk/ads/contracts/ad_types.h"
#include "sdk/services/ad_records.h"

// What the ads core needs of an ad network. Providers know nothing of policies, waterfalls or the game.
//
// Operations are called on the main thread, and events are raised there: a provider that hears from its network on
// another thread posts. A module offers its providers by registering an `IServiceProvider` for each of the three kinds.

namespace sdk::ads {

struct IAdProviderEvents {
  engine::Event<IAdInfo> AdLoaded;
  engine::Event<IAdInfo> AdLoadFailed;
  engine::Event<IAdInfo> AdClicked;
  engine::Event<AdRevenueData> AdRevenuePaid;
};

struct IInterstitialAdProviderEvents : IAdProviderEvents {
  engine::Event<IAdInfo> AdShown;
  engine::Event<IAdInfo> AdShowFailed;
  engine::Event<IAdInfo> AdHidden;
};

struct IRewardedAdProviderEvents : IInterstitialAdProviderEvents {
  engine::Event<IAdInfo, IAdReward> AdRewardEarned;
};

using IBannerAdProviderEvents = IAdProviderEvents;

/// The operations that rewarded and interstitial providers share.
class IFullScreenAdOperations {
 public:
  virtual ~IFullScreenAdOperations() = default;

  /// Called once, before anything else. A failure ends the start of the ads.
  virtual engine::Task<> InitializeAsync() = 0;
  /// Asked on every availability check: cheap, and without side effects.
  virtual bool CanShowAd(const std::string& adId) const = 0;
  /// Followed by `AdShowFailed`, or by `AdShown` and later `AdHidden`.
  virtual void ShowAd(const std::string& adId, const std::string& placementName) = 0;
  /// Whether an ad is ready now; `AdLoaded` or `AdLoadFailed` is raised too. It must end: nothing times it out.
  virtual engine::Task<bool> LoadAdAsync(std::string adUnitId) = 0;
};

class IRewardedAdProvider : public IFullScreenAdOperations, public IRewardedAdProviderEvents {};

class IInterstitialAdProvider : public IFullScreenAdOperations, public IInterstitialAdProviderEvents {};

class IBannerAdProvider : public IBannerAdProviderEvents {
 public:
  virtual ~IBannerAdProvider() = default;

  /// Called once, before anything else. A failure ends the start of the ads.
  virtual engine::Task<> InitializeAsync() = 0;
  virtual bool CanShowAd(const std::string& adId) const = 0;
  virtual void ShowAd(const std::string& adId) = 0;
  virtual void HideAd(const std::string& adId) = 0;
  /// Afterwards a new load is needed.
  virtual void DestroyAd(const std::string& adId) = 0;
  virtual std::optional<IReadOnlyBannerStyle> GetAdStyle(const std::string& adId) const = 0;
  /// Applies to the banner if there is one, and to later loads.
  virtual void SetAdStyle(const std::string& adId, const IReadOnlyBannerStyle& style) = 0;
  /// As for a full-screen ad. The banner stays hidden until `ShowAd`.
  virtual engine::Task<bool> LoadAdAsync(std::string adUnitId, std::optional<std::string> placementName,
                                         IReadOnlyBannerStyle style) = 0;
  virtual AdRect GetAdRect(const std::string& adId) const = 0;
};

}  // namespace sdk::ads
