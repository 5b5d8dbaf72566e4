/*
 * Serves three ad providers from one object, which `Register` lists under a single name for all
 * three service interfaces. Each `GetService` overload returns the shared pointer that the
 * subclass stored for its format, so callers share one provider per format.
 */
#pragma once

#include <memory>
#include <string_view>

#include "engine/data/type.h"
#include "sdk/ads/contracts/ad_providers.h"
#include "sdk/injection/cross_module_service_provider.h"

namespace sdk::ads {

/// Offers the boot a provider for each of the three formats. A subclass makes them in its constructor.
class AdServiceProvider : public IServiceProvider<IRewardedAdProvider>,
                          public IServiceProvider<IInterstitialAdProvider>,
                          public IServiceProvider<IBannerAdProvider> {
 public:
  template <std::derived_from<AdServiceProvider> T>
  static void Register(std::string_view fullName) {
    engine::RegisterType<T, IServiceProvider<IRewardedAdProvider>, IServiceProvider<IInterstitialAdProvider>,
                         IServiceProvider<IBannerAdProvider>>(fullName);
  }

  // The tag argument carries no data: it only selects the overload, since the three could not
  // differ by return type alone.
  std::shared_ptr<IRewardedAdProvider> GetService(std::type_identity<IRewardedAdProvider>) final {
    return _rewardedAdProvider;
  }
  std::shared_ptr<IInterstitialAdProvider> GetService(std::type_identity<IInterstitialAdProvider>) final {
    return _interstitialAdProvider;
  }
  std::shared_ptr<IBannerAdProvider> GetService(std::type_identity<IBannerAdProvider>) final {
    return _bannerAdProvider;
  }

 protected:
  // A format left null here is handed out as null; `Adverts` accepts that.
  std::shared_ptr<IRewardedAdProvider> _rewardedAdProvider;
  std::shared_ptr<IInterstitialAdProvider> _interstitialAdProvider;
  std::shared_ptr<IBannerAdProvider> _bannerAdProvider;
};

}  // namespace sdk::ads
