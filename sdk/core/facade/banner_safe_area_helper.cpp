#include "sdk/core/facade/banner_safe_area_helper.h"

#include <cstdint>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/scene/screen.h"
#include "engine/ui/rectangle.h"
#include "sdk/ads/banner_safe_area.h"

namespace sdk {
namespace {

/// What every helper applies in a frame: the banner is measured once a frame, not once for each screen that is open.
struct MeasuredArea {
  std::int64_t frame = -1;
  engine::Rect area;
};

}  // namespace

engine::Rect BannerSafeAreaHelper::GetBannerAdjustedSafeArea() { return ads::GetBannerAdjustedSafeArea(); }

void BannerSafeAreaHelper::OnCreate() {
  if (const engine::Object* child = GetObject().FindChild("SafeArea")) safeArea = engine::ui::Rectangle::Of(*child);
  UpdateSafeArea();
}

void BannerSafeAreaHelper::UpdateSafeArea() {
  MeasuredArea& measured = engine::Global<MeasuredArea>();
  if (measured.frame != engine::Clock::FrameCount())
    measured = {engine::Clock::FrameCount(), GetBannerAdjustedSafeArea()};
  const engine::Rect area = measured.area;
  if (area == applied) return;
  applied = area;
  if (safeArea) safeArea->SetAnchors({area.Min() / engine::Screen::Size(), area.Max() / engine::Screen::Size()});
}

}  // namespace sdk
