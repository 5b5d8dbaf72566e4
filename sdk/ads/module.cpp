#include "sdk/ads/module.h"

#include "sdk/ads/adverts.h"
#include "sdk/configuration/config.h"
#include "sdk/configuration/config_info.h"
#include "sdk/injection/constructors.h"

namespace sdk::ads {

void RegisterAdsTypes() {
  RegisterConfig<AdPolicyConfig>("Pelko.Sdk.Ads.AdPolicyConfig");
  RegisterConfig<RewardedWaterfallConfig>("Pelko.Sdk.Ads.RewardedWaterfallConfig");
  RegisterConfig<InterstitialWaterfallConfig>("Pelko.Sdk.Ads.InterstitialWaterfallConfig");
  RegisterConfig<BannerWaterfallConfig>("Pelko.Sdk.Ads.BannerWaterfallConfig");
  engine::RegisterType<Adverts, IAdverts>("Pelko.Sdk.Ads.Adverts");
  RegisterConstructor<Adverts, IConfigService, IRewardedAdProvider, IInterstitialAdProvider, IBannerAdProvider>();
}

}  // namespace sdk::ads
