#include "sdk/core/facade/banner_safe_area_helper.h"

#include "engine/scene/screen.h"
#include "engine/ui/rectangle.h"
#include "sdk/ads/banner_safe_area.h"

namespace sdk {

engine::Rect BannerSafeAreaHelper::GetBannerAdjustedSafeArea() { return ads::GetBannerAdjustedSafeArea(); }

void BannerSafeAreaHelper::OnCreate() {
  if (const engine::Object* child = GetObject().FindChild("SafeArea")) safeArea = engine::ui::Rectangle::Of(*child);
  UpdateSafeArea();
}

void BannerSafeAreaHelper::UpdateSafeArea() {
  const engine::Rect area = GetBannerAdjustedSafeArea();
  if (area == applied) return;
  applied = area;
  if (safeArea) safeArea->SetAnchors({area.Min() / engine::Screen::Size(), area.Max() / engine::Screen::Size()});
}

}  // namespace sdk
