/*
 * Passes the game's ad calls on to the ads core, which is looked up anew for each call and counts
 * as absent until the SDK is initialized. Shows, hides and queries act on the moment and are lost
 * or answered with an empty value when made too early. Loading, placing and colouring a banner go
 * through a helper that waits for initialization instead.
 */
#include "sdk/core/facade/ads_interface.h"

#include <functional>
#include <string>
#include <utility>

#include "sdk/ads/contracts/adverts.h"
#include "sdk/services/boot_signals.h"
#include "sdk/services/static_events.h"

namespace sdk {
namespace {

/// Null until the SDK is initialized.
ads::IAdverts* ReadyAds() { return BootSignals::IsInitialized ? ads::IAdverts::Instance.get() : nullptr; }

// Runs the action now, or from `onInitialized` if the SDK is still booting. The ads core is looked
// up when the action runs, not when it is queued, so `IsInitialized` must already be true when the
// event is raised, or the action is dropped. A queued action outlives the call that made it, so
// its lambda must capture by value.
void WithBannerOnceReady(std::function<void(ads::IBannerAds&)> action) {
  auto run = [action = std::move(action)] {
    if (ads::IAdverts* adverts = ReadyAds()) action(adverts->Banner());
  };
  if (BootSignals::IsInitialized) {
    run();
  } else {
    Events::onInitialized.Subscribe(engine::Process(), std::move(run));
  }
}

// Whatever is not `TOP` becomes `Bottom`.
ads::BannerPosition ToCore(BannerPosition position) {
  return position == BannerPosition::TOP ? ads::BannerPosition::Top : ads::BannerPosition::Bottom;
}

BannerPosition ToFacade(ads::BannerPosition position) {
  return position == ads::BannerPosition::Top ? BannerPosition::TOP : BannerPosition::BOTTOM;
}

}  // namespace

void IPelkoKorvelAds::ShowRewardedVideoAd(std::string_view placementName, std::string_view) {
  if (ads::IAdverts* adverts = ReadyAds()) adverts->Rewarded().ShowAd(std::string(placementName));
}

// The same request as the ordinary one; only the availability query tells high value ads apart.
void IPelkoKorvelAds::ShowHighValueRewardedVideoAd(std::string_view placementName) {
  ShowRewardedVideoAd(placementName);
}

bool IPelkoKorvelAds::IsRewardedVideoAdAvailable(std::string_view) const {
  return ReadyAds() && ReadyAds()->Rewarded().IsAdAvailable();
}

bool IPelkoKorvelAds::IsHighValueRewardedVideoAdAvailable(std::string_view) const {
  return ReadyAds() && ReadyAds()->Rewarded().IsHighValueAdAvailable();
}

// The position is set before the load is requested. The other overloads end here and fill in
// `BOTTOM` where they take no position, so loading again without one undoes an earlier
// `SetBannerPosition(TOP)`.
void IPelkoKorvelAds::LoadBanner(BannerSize, BannerPosition position, std::string_view, std::optional<engine::Color>) {
  WithBannerOnceReady([position](ads::IBannerAds& banner) {
    banner.AdStyle().SetPosition(ToCore(position));
    banner.LoadAd(std::nullopt);
  });
}

void IPelkoKorvelAds::LoadBanner(std::string_view placementId, std::optional<engine::Color> backgroundColor) {
  LoadBanner(BannerSize::BANNER, BannerPosition::BOTTOM, placementId, backgroundColor);
}

void IPelkoKorvelAds::LoadBanner(engine::Color backgroundColor) {
  LoadBanner(BannerSize::BANNER, BannerPosition::BOTTOM, {}, backgroundColor);
}

void IPelkoKorvelAds::LoadBanner(BannerPosition position, std::string_view placementId) {
  LoadBanner(BannerSize::BANNER, position, placementId);
}

void IPelkoKorvelAds::LoadBanner(BannerSize size, std::string_view placementId) {
  LoadBanner(size, BannerPosition::BOTTOM, placementId);
}

// Not queued: a call made before initialization is forgotten, even if a `LoadBanner` is waiting.
void IPelkoKorvelAds::ShowBanner(std::string_view) {
  if (ads::IAdverts* adverts = ReadyAds()) adverts->Banner().ShowAd();
}

void IPelkoKorvelAds::HideBanner(std::string_view) {
  if (ads::IAdverts* adverts = ReadyAds()) adverts->Banner().HideAd();
}

void IPelkoKorvelAds::DestroyBanner(std::string_view) {
  if (ads::IAdverts* adverts = ReadyAds()) adverts->Banner().DestroyAd();
}

int IPelkoKorvelAds::GetBannerHeight() const { return ReadyAds() ? ReadyAds()->Banner().GetAdRect().height : 0; }

void IPelkoKorvelAds::SetBannerPosition(BannerPosition position) {
  WithBannerOnceReady([position](ads::IBannerAds& banner) { banner.AdStyle().SetPosition(ToCore(position)); });
}

void IPelkoKorvelAds::SetBannerBackgroundColor(engine::Color color) {
  WithBannerOnceReady([color](ads::IBannerAds& banner) { banner.AdStyle().SetBackgroundColor(color); });
}

// Once the SDK is ready this is one entry, read from the banner's current style; its size is fixed
// and `AdInfo` keeps its defaults.
std::vector<BannerData> IPelkoKorvelAds::GetAllDisplayedBannerData() const {
  if (!ReadyAds()) return {};
  const ads::IBannerStyle& style = ReadyAds()->Banner().AdStyle();
  return {BannerData{.Style = {BannerSize::BANNER, ToFacade(style.Position()), style.BackgroundColor()}}};
}

void IPelkoKorvelAds::ShowInterstitial(std::string_view placementName, std::string_view) {
  if (ads::IAdverts* adverts = ReadyAds()) adverts->Interstitial().ShowAd(std::string(placementName));
}

void IPelkoKorvelAds::ShowHighValueInterstitial(std::string_view placementName) { ShowInterstitial(placementName); }

bool IPelkoKorvelAds::IsInterstitialAvailable(std::string_view) const {
  return ReadyAds() && ReadyAds()->Interstitial().IsAdAvailable();
}

bool IPelkoKorvelAds::IsHighValueInterstitialAvailable(std::string_view) const {
  return ReadyAds() && ReadyAds()->Interstitial().IsHighValueAdAvailable();
}

}  // namespace sdk
