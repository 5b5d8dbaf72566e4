#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/ref.h"
#include "engine/core/tasks/task.h"
#include "sdk/ads/contracts/ad_providers.h"
#include "sdk/ads/contracts/adverts.h"
#include "sdk/ads/policies/ad_blockers.h"

namespace sdk {
class ILogger;
}

namespace sdk::ads {

struct AdAvailability {
  bool IsAvailable() const { return IsAllowed && LoadedAd; }

  bool IsAllowed = false;
  std::optional<IAdInfo> LoadedAd;
};

/// Passes a provider's events on to the game, never inside the provider's own call, and looks once a second whether
/// an ad is both loaded and allowed. A failing handler of the game is logged.
class AdEventHub : public engine::Tracked {
 protected:
  AdEventHub(TypedAdBlocker adBlocker, std::shared_ptr<ILogger> logger)
      : adBlocker(adBlocker), logger(std::move(logger)) {}

  /// Runs `work` with the arguments of each raise of `source`, from the main thread's queue.
  template <class... Args, class Work>
  void Relay(engine::Event<Args...>& source, Work work) {
    source.Subscribe(this, [this, work](const Args&... args) { Post([work, args...] { work(args...); }); });
  }
  void Post(std::function<void()> work);
  /// Runs until the app quits.
  engine::Task<> Tick();

  AdAvailability availability;
  /// What the last tick found.
  bool wasAvailable = false;

 private:
  virtual void OnAvailabilityChanged(bool isAvailable) = 0;
  void RunGuarded(const std::function<void()>& work) const;

  TypedAdBlocker adBlocker;
  std::shared_ptr<ILogger> logger;
};

/// A rewarded or an interstitial provider, in the one shape that the full-screen front works on.
struct IFullScreenAdProvider {
  IFullScreenAdProvider(IRewardedAdProvider& provider)
      : AnalyticsAdTypeName(RewardedVideoAdTypeName),
        operations(provider),
        events(provider),
        AdRewardEarned(&provider.AdRewardEarned) {}
  IFullScreenAdProvider(IInterstitialAdProvider& provider)
      : AnalyticsAdTypeName(InterstitialAdTypeName), operations(provider), events(provider) {}

  const char* AnalyticsAdTypeName;
  IFullScreenAdOperations& operations;
  IInterstitialAdProviderEvents& events;
  /// Null for interstitials.
  engine::Event<IAdInfo, IAdReward>* AdRewardEarned = nullptr;
};

class FullScreenAdEvents final : public AdEventHub, public IRewardedAdEvents {
 public:
  FullScreenAdEvents(TypedAdBlocker adBlocker, std::shared_ptr<ILogger> logger)
      : AdEventHub(adBlocker, std::move(logger)) {}

  void Initialize(const IFullScreenAdProvider& provider);
  /// At once, for a show that never reached the provider.
  void TriggerShowFailedEvent(const IAdInfo& adInfo) const { AdShowFailed.Raise(adInfo); }

 private:
  void OnAvailabilityChanged(bool isAvailable) override;
};

class BannerAdEvents final : public AdEventHub, public IBannerAdEvents {
 public:
  BannerAdEvents(TypedAdBlocker adBlocker, std::shared_ptr<ILogger> logger)
      : AdEventHub(adBlocker, std::move(logger)) {}

  void Initialize(IBannerAdProviderEvents& provider);
  void MarkAdAsUnloaded() { availability.LoadedAd.reset(); }

  /// For the front alone. It also follows each load, even if the banner before it was there a tick ago.
  engine::Event<bool, std::optional<IAdInfo>> AdAvailabilityChanged;

 private:
  void OnAvailabilityChanged(bool isAvailable) override;
};

}  // namespace sdk::ads
