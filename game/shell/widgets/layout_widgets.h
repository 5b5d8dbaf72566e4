#pragma once

#include "engine/ui/layout/grid.h"

namespace game {

/// A grid whose full set of columns is centred, so that a short row starts in the first column.
class CustomGridLayoutGroup final : public engine::ui::Grid {
 private:
  float StartOffset(engine::ui::Axis axis, int available, int used) const override;
};

/// Keeps a rectangle's height in proportion to its width.
class RectRatioFitter final : public engine::Component {
 public:
  static void Describe(engine::Type<RectRatioFitter>& type);

 private:
  void OnStart() override;
  void SetHeight();

  engine::Ref<engine::ui::Rectangle> rectTransform;
  float RatioHeightOnWidth = 1;
};

// Markers that a layout may carry. They have no effect: `engine::ui::SafeArea` keeps controls clear of notches.
class HUDiOSResizer final : public engine::Component {};
class UISafeZone final : public engine::Component {};

}  // namespace game
