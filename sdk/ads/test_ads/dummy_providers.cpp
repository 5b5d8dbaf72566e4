/*
 * Plays the part of an ad network for testers. Both kinds of provider send a load through
 * SimulateLoad(), which waits or prompts, and then raise the event for its result. A full-screen
 * provider keeps just a flag until ShowAd() creates a page, whose events it passes on as its own.
 * The banner provider creates its banner as soon as the load succeeds and afterwards only shows,
 * hides, restyles or destroys it.
 */
#include "sdk/ads/test_ads/dummy_providers.h"

#include "sdk/ads/test_ads/dummy_ads_config.h"
#include "sdk/ads/test_ads/load_prompts.h"
#include "sdk/configuration/config.h"

namespace sdk::ads {
namespace {

using LoadDuration = engine::TimeSpan (DummyAdsConfig::*)() const;

// The strings are taken by value because the coroutine still needs them after it has been
// suspended.
engine::Task<bool> SimulateLoad(std::string adUnitId, std::string adName, LoadDuration loadDuration) {
  // Fetched anew for each load and held until its end, so one load uses the same settings
  // throughout.
  const auto config = Configuration::Config::GetHandle<DummyAdsConfig>()->Config();
  const engine::TimeSpan duration = (*config.*loadDuration)();
  if (config->ShowAdPrompts) co_return co_await LoadAdPromptContainer::Show(adUnitId, adName, duration);
  co_await engine::Delay(duration);
  co_return true;
}

}  // namespace

template <class Contract, class Page>
engine::Task<bool> DummyFullScreenAdProvider<Contract, Page>::LoadAdAsync(std::string adUnitId) {
  // An ad that is already waiting answers at once, without a second AdLoaded event.
  if (_isAdLoaded) co_return true;
  const engine::Task<bool> load =
      kIsRewarded ? SimulateLoad(adUnitId, "Rewarded", &DummyAdsConfig::RewardedLoadDuration)
                  : SimulateLoad(adUnitId, "Interstitial", &DummyAdsConfig::InterstitialLoadDuration);
  const bool succeeded = co_await load;
  if (succeeded) _isAdLoaded = true;
  (succeeded ? this->AdLoaded : this->AdLoadFailed).Raise({adUnitId, std::nullopt});
  co_return _isAdLoaded;
}

template <class Contract, class Page>
void DummyFullScreenAdProvider<Contract, Page>::ShowAd(const std::string& adId, const std::string& placementName) {
  const IAdInfo info{adId, placementName};
  if (!_isAdLoaded) return this->AdShowFailed.Raise(info);
  Page& page = pageTemplate.Instantiate();
  page.SetAdInfo(info);
  // `info` is captured by value, since the handler runs long after ShowAd() has returned.
  page.FailedToShow.Subscribe(this, [this, info] { this->AdShowFailed.Raise(info); });
  page.Closed.Subscribe(this, [this, &page] { OnClosed(page); });
  // Cleared before AdShown is raised, so that a handler which asks for the next ad starts a new
  // load. It comes after Instantiate(), so a template that throws does not use up the ad.
  _isAdLoaded = false;
  this->AdShown.Raise(info);
}

template <class Contract, class Page>
void DummyFullScreenAdProvider<Contract, Page>::OnClosed(const Page& page) {
  this->AdHidden.Raise(page.AdInfo());
  if constexpr (kIsRewarded) {
    if (page.Reward()) this->AdRewardEarned.Raise(page.AdInfo(), *page.Reward());
  }
}

engine::Task<> DummyBannerAdProvider::InitializeAsync() {
  // Has to run before the first successful load: ReplaceBanner() calls value(), which throws while
  // the template is absent.
  bannerTemplate.emplace();
  return engine::CompletedTask();
}

engine::Task<bool> DummyBannerAdProvider::LoadAdAsync(std::string adUnitId, std::optional<std::string> placementName,
                                                      IReadOnlyBannerStyle style) {
  const IAdInfo info{adUnitId, placementName};
  const engine::Task<bool> load = SimulateLoad(adUnitId, "Banner", &DummyAdsConfig::BannerLoadDuration);
  const bool succeeded = co_await load;
  // The banner is in place before AdLoaded is raised, so a handler can show it directly. After a
  // failed load the previous banner stays.
  if (succeeded) ReplaceBanner(info, style);
  (succeeded ? AdLoaded : AdLoadFailed).Raise(info);
  co_return succeeded;
}

void DummyBannerAdProvider::ReplaceBanner(const IAdInfo& info, const IReadOnlyBannerStyle& style) {
  DestroyAd(info.AdUnitId);
  _instantiatedBannerAd = &bannerTemplate.value().Instantiate();
  _instantiatedBannerAd->BannerClicked.Subscribe(this, [this, info] { AdClicked.Raise(info); });
  // A new banner stays hidden until ShowAd() is called.
  SetVisible(false);
  SetAdStyle(info.AdUnitId, style);
}

void DummyBannerAdProvider::SetVisible(bool isVisible) {
  if (_instantiatedBannerAd) _instantiatedBannerAd->GetObject().SetActive(isVisible);
}

void DummyBannerAdProvider::DestroyAd(const std::string&) {
  if (_instantiatedBannerAd) std::exchange(_instantiatedBannerAd, nullptr)->GetObject().Destroy();
}

void DummyBannerAdProvider::SetAdStyle(const std::string&, const IReadOnlyBannerStyle& style) {
  _currentStyle = style;
  // Without a banner the style is only remembered for GetAdStyle(); the next load brings its own.
  if (_instantiatedBannerAd) _instantiatedBannerAd->SetBannerStyle(style);
}

AdRect DummyBannerAdProvider::GetAdRect(const std::string&) const {
  const bool isVisible = _instantiatedBannerAd && _instantiatedBannerAd->GetObject().IsActive();
  // A hidden banner counts as none and gives a default rectangle.
  return isVisible ? AdRect::Nearest(_instantiatedBannerAd->GetBannerRect()) : AdRect();
}

DummyAdsServiceProvider::DummyAdsServiceProvider() {
  // The full-screen provider's members are defined in this source file, so its two variants have
  // to be instantiated here.
  _rewardedAdProvider = std::make_shared<DummyRewardedAdProvider>();
  _interstitialAdProvider = std::make_shared<DummyInterstitialAdProvider>();
  _bannerAdProvider = std::make_shared<DummyBannerAdProvider>();
}

}  // namespace sdk::ads
