/*
 * Wires the three ad formats to one shared policy blocker. Missing providers are replaced by no-op
 * ones, so the rest of the class can dereference them unchecked. Policies are set at construction
 * and again whenever the config handle reports an update.
 */
#include "sdk/ads/adverts.h"

#include "sdk/ads/no_op_providers.h"
#include "sdk/configuration/config.h"
#include "sdk/foundation/logging/logger_factory.h"

namespace sdk::ads {
namespace {

template <class Fallback, class Provider>
std::shared_ptr<Provider> OrElse(std::shared_ptr<Provider> provider) {
  // The fallback is created only when the provider is null.
  return provider ? std::move(provider) : std::make_shared<Fallback>();
}

}  // namespace

// Members are built in the order the class declares them, not the order written here. The
// providers must stay declared first, then the game state, then the blocker, because each later
// member is built from earlier ones.
Adverts::Adverts(const std::shared_ptr<IConfigService>& configService, std::shared_ptr<IRewardedAdProvider> rewarded,
                 std::shared_ptr<IInterstitialAdProvider> interstitial, std::shared_ptr<IBannerAdProvider> banner)
    : rewardedProvider(OrElse<NoOpRewardedAdProvider>(std::move(rewarded))),
      interstitialProvider(OrElse<NoOpInterstitialAdProvider>(std::move(interstitial))),
      bannerProvider(OrElse<NoOpBannerAdProvider>(std::move(banner))),
      gameStateController(*rewardedProvider, *interstitialProvider),
      _adPolicyConfigHandle(configService->GetHandle<AdPolicyConfig>()),
      _adBlocker(gameStateController.GameState()),
      _rewarded(*rewardedProvider, configService->GetHandle<RewardedWaterfallConfig>(),
                {_adBlocker, AdType::RewardedVideo}, LoggerFactory::Create("Pelko.Sdk.Ads.RewardedAds")),
      _interstitial(*interstitialProvider, configService->GetHandle<InterstitialWaterfallConfig>(),
                    {_adBlocker, AdType::Interstitial}, LoggerFactory::Create("Pelko.Sdk.Ads.InterstitialAds")),
      _banner(*bannerProvider, configService->GetHandle<BannerWaterfallConfig>(), {_adBlocker, AdType::Banner},
              LoggerFactory::Create("Pelko.Sdk.Ads.BannerAds")) {
  _adPolicyConfigHandle->UpdateAvailable().Subscribe(this, [this] { ApplyNewestPolicies(); });
  ApplyNewestPolicies();
}

void Adverts::ApplyNewestPolicies() {
  _adPolicyConfigHandle->UpdateConfig();
  // The whole policy set is rebuilt, and the first-session state is read anew on each run.
  _adBlocker.SetPolicies(
      AdPolicies::FromConfig(*_adPolicyConfigHandle->Config(), gameStateController.GameState().IsFirstGameSession()));
}

// If the interstitial start throws, the exception leaves at its `co_await`: rewarded has already
// started, and the banner start is never reached.
engine::Task<> Adverts::InitializeAsync() {
  co_await _rewarded.InitializeAsync();
  co_await _interstitial.InitializeAsync();
  co_await _banner.InitializeAsync();
}

}  // namespace sdk::ads
