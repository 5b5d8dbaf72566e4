/*
 * Cuts the strip taken by a visible banner off the top or bottom of the safe area.
 */
#include "sdk/ads/banner_safe_area.h"

#include <algorithm>

#include "engine/scene/screen.h"
#include "sdk/ads/contracts/adverts.h"
#include "sdk/services/boot_signals.h"

namespace sdk::ads {

engine::Rect GetBannerAdjustedSafeArea() {
  engine::Rect area = engine::Screen::SafeArea();
  if (!BootSignals::IsInitialized || !IAdverts::Instance) return area;
  IBannerAds& banner = IAdverts::Instance->Banner();
  const AdRect rect = banner.GetAdRect();
  if (rect == AdRect()) return area;

  if (banner.AdStyle().Position() == BannerPosition::Top) {
    // Taking the smaller edge also copes with a negative height.
    area.height = static_cast<float>(std::min(rect.y, rect.y + rect.height)) - area.y;
  } else {
    const auto upperEdge = static_cast<float>(std::max(rect.y, rect.y + rect.height));
    // Uses the old y, so it must precede the next assignment: y 50, height 1900 and edge 150 give
    // height 1800.
    area.height += area.y - upperEdge;
    area.y = upperEdge;
  }
  return area;
}

}  // namespace sdk::ads
