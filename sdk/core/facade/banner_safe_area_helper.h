#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine::ui {
class Rectangle;
}  // namespace engine::ui

namespace sdk {

/// On a screen canvas, or on a rectangle that covers the screen: keeps its child "SafeArea" clear of notches, system
/// bars and the banner, as the banner is measured every frame. What the banner must not cover goes under that child.
class BannerSafeAreaHelper final : public engine::Component {
 public:
  /// In pixels from the bottom left.
  static engine::Rect GetBannerAdjustedSafeArea();

 private:
  class Watch;

  void OnCreate() override;

  void Apply(const engine::Rect& area);

  engine::Ref<engine::ui::Rectangle> safeArea;
  std::optional<engine::Rect> applied;
};

}  // namespace sdk
