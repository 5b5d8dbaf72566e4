#include "sdk/core/facade/banner_safe_area_helper.h"

#include <vector>

#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/rectangle.h"
#include "sdk/ads/banner_safe_area.h"

namespace sdk {

/// Measures the banner once a frame, after the updates and before the layout, and moves the safe area of every helper
/// when it has changed: a frame in which nothing moves costs one measure, however many screens are open.
class BannerSafeAreaHelper::Watch final : public engine::Tracked {
 public:
  Watch() { engine::World::On(engine::Phase::kRoutines).Subscribe(this, &Watch::Measure); }

  void Add(BannerSafeAreaHelper& helper) {
    std::erase_if(helpers, [](const engine::Ref<BannerSafeAreaHelper>& kept) { return !kept; });
    helpers.emplace_back(&helper);
  }

 private:
  void Measure() {
    const engine::Rect now = GetBannerAdjustedSafeArea();
    if (std::exchange(area, now) == now) return;
    for (const engine::Ref<BannerSafeAreaHelper>& helper : helpers) {
      if (helper) helper->Apply(now);
    }
  }

  std::vector<engine::Ref<BannerSafeAreaHelper>> helpers;
  std::optional<engine::Rect> area;
};

engine::Rect BannerSafeAreaHelper::GetBannerAdjustedSafeArea() { return ads::GetBannerAdjustedSafeArea(); }

void BannerSafeAreaHelper::OnCreate() {
  if (const engine::Object* child = GetObject().FindChild("SafeArea")) safeArea = engine::ui::Rectangle::Of(*child);
  engine::World::System<Watch>().Add(*this);
  Apply(GetBannerAdjustedSafeArea());
}

void BannerSafeAreaHelper::Apply(const engine::Rect& area) {
  if (area == applied) return;
  applied = area;
  if (safeArea) safeArea->SetAnchors({area.Min() / engine::Screen::Size(), area.Max() / engine::Screen::Size()});
}

}  // namespace sdk
