/*
 * Drives the mediation's banners and keeps a record of style, visibility and placement for each ad
 * unit in _createdBanners. A load creates the banner and its record together, later calls look the
 * record up before they touch the mediation, and destroying removes both. The record also supplies
 * what callbacks and the layout query need: the placement of a click, and whether a rectangle
 * should be reported.
 */
#include "sdk/ads/mediation/banner_provider.h"

#include "engine/scene/screen.h"

namespace sdk::ads {
namespace {

using platform::GetAdMediation;

// Only Top maps to the top edge; any other position falls to the bottom.
platform::BannerEdge GetMaxBannerPosition(BannerPosition position) {
  return position == BannerPosition::Top ? platform::BannerEdge::kTopCenter : platform::BannerEdge::kBottomCenter;
}

}  // namespace

engine::Task<> ApplovinMaxBannerAdProvider::InitializeAsync() {
  GetAdMediation().Callbacks(format).onClicked.Subscribe(this, &ApplovinMaxBannerAdProvider::OnClicked);
  // The custom data given to a banner at creation can go stale, so it is sent again for each
  // existing banner when the controller invalidates it.
  _analyticsController.CustomBannerDataInvalidated().Subscribe(this,
                                                               &ApplovinMaxBannerAdProvider::UpdateAllCustomBannerData);
  return Start();
}

engine::Task<bool> ApplovinMaxBannerAdProvider::LoadAdAsync(std::string adUnitId,
                                                            std::optional<std::string> placementName,
                                                            IReadOnlyBannerStyle bannerStyle) {
  // Captures copies of the id and the banner, so the request does not depend on this call's
  // parameters. The false is IsShown: a replacement starts as not shown, even if the banner before
  // it was visible.
  const auto request = [this, adUnitId, banner = BannerInfo{bannerStyle, false, placementName}] {
    if (_createdBanners.contains(adUnitId)) Remove(adUnitId);
    try {
      Create(adUnitId, banner);
    } catch (const std::exception&) {
      // Creation may fail after the record was added. Removing both sides keeps CanShowAd from
      // answering true for a half-made banner, and the rethrow lets Load learn of the failure.
      Remove(adUnitId);
      throw;
    }
  };
  return Load(adUnitId, request, bannerStyle);
}

void ApplovinMaxBannerAdProvider::Create(const std::string& adUnitId, const BannerInfo& banner) {
  platform::AdMediation& mediation = GetAdMediation();
  mediation.CreateBanner(adUnitId, GetMaxBannerPosition(banner.BannerStyle.Position));
  mediation.SetAdUnitParameter(format, adUnitId, "adaptive_banner", "true");
  mediation.SetAdUnitParameter(format, adUnitId, "disable_auto_retries", "true");
  // The record must exist before SetAdStyle, which returns early for an unknown unit and would
  // leave the colour unset.
  _createdBanners[adUnitId] = banner;
  SetAdStyle(adUnitId, banner.BannerStyle);
  mediation.SetBannerPlacement(adUnitId, banner.PlacementName.value_or(""));
  UpdateCustomBannerData(adUnitId, banner.PlacementName);
}

// The id must not refer to a key inside _createdBanners, since the erase would destroy it before
// DestroyBanner reads it.
void ApplovinMaxBannerAdProvider::Remove(const std::string& adUnitId) {
  _createdBanners.erase(adUnitId);
  GetAdMediation().DestroyBanner(adUnitId);
}

void ApplovinMaxBannerAdProvider::ShowAd(const std::string& adUnitId) {
  BannerInfo* banner = _createdBanners.Find(adUnitId);
  if (!banner) return;
  banner->IsShown = true;
  GetAdMediation().ShowBanner(adUnitId);
}

void ApplovinMaxBannerAdProvider::HideAd(const std::string& adUnitId) {
  BannerInfo* banner = _createdBanners.Find(adUnitId);
  if (!banner) return;
  banner->IsShown = false;
  GetAdMediation().HideBanner(adUnitId);
}

void ApplovinMaxBannerAdProvider::DestroyAd(const std::string& adUnitId) {
  // A banner's load counts as used up when it is destroyed, not when it is shown, because one
  // banner can be hidden and shown repeatedly.
  monitors.AdLoadConsumed(adUnitId);
  Remove(adUnitId);
}

std::optional<IReadOnlyBannerStyle> ApplovinMaxBannerAdProvider::GetAdStyle(const std::string& adUnitId) const {
  const BannerInfo* banner = _createdBanners.Find(adUnitId);
  return banner ? std::optional(banner->BannerStyle) : std::nullopt;
}

void ApplovinMaxBannerAdProvider::SetAdStyle(const std::string& adUnitId, const IReadOnlyBannerStyle& bannerStyle) {
  BannerInfo* banner = _createdBanners.Find(adUnitId);
  if (!banner) return;
  banner->BannerStyle = bannerStyle;
  GetAdMediation().SetBannerBackgroundColor(adUnitId, bannerStyle.BackgroundColor);
  GetAdMediation().SetBannerEdge(adUnitId, GetMaxBannerPosition(bannerStyle.Position));
}

AdRect ApplovinMaxBannerAdProvider::GetAdRect(const std::string& adUnitId) const {
  const BannerInfo* banner = _createdBanners.Find(adUnitId);
  // A hidden banner covers nothing, so it yields the same empty rectangle as a missing one.
  if (!banner || !banner->IsShown) return {};
  const engine::Rect layout = GetAdMediation().BannerLayout(adUnitId);
  if (layout.width == 0 && layout.height == 0) return {};
  const float density = GetAdMediation().ScreenDensity();
  const engine::Vec2 size = layout.Size() * density;
  // Scales the layout to pixels and flips y, which the layout counts from the top and the result
  // from the bottom. With a screen height of 2000, density 2 and a layout of x 0, y 900, 320 by
  // 50, the size is 640 by 100 and y is 2000 - 1800 - 100 = 100.
  return AdRect::Nearest({layout.x * density, engine::Screen::Height() - layout.y * density - size.y, size.x, size.y});
}

void ApplovinMaxBannerAdProvider::UpdateCustomBannerData(const std::string& adUnitId,
                                                         const std::optional<std::string>& placementName) const {
  GetAdMediation().SetBannerCustomData(adUnitId, _analyticsController.MakeBannerAdCustomData(adUnitId, placementName));
}

void ApplovinMaxBannerAdProvider::UpdateAllCustomBannerData() const {
  for (const auto& [adUnitId, banner] : _createdBanners) UpdateCustomBannerData(adUnitId, banner.PlacementName);
}

void ApplovinMaxBannerAdProvider::OnClicked(const platform::MediatedAd& ad) const {
  const BannerInfo* banner = _createdBanners.Find(ad.adUnitId);
  // The placement comes from the record, not from the mediation's ad; a click on a unit without a
  // record carries none.
  SafeInvoke(AdClicked, {ad.adUnitId, banner ? banner->PlacementName : std::nullopt});
}

}  // namespace sdk::ads
