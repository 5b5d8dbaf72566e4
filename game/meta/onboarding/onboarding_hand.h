#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine::ui {
class Canvas;
class Rectangle;
}  // namespace engine::ui

namespace game {

/// Shows a drag on the board, over and over: of the first box to the exit's tile, or of one box onto another.
class OnboardingHand final : public engine::Component {
 public:
  static void Describe(engine::Type<OnboardingHand>& type);

  /// The screen pixels that the hand takes over a whole drag, from the box to its target; nothing while it is hidden.
  std::optional<engine::Rect> Reach() const;

 private:
  void OnStart() override;

  engine::Routine Demonstrate();
  /// False while there is no box to drag.
  bool FindTargets();
  void UpdateMergeTargets();

  /// A centred child of the canvas. It is hidden until there is a box.
  engine::Ref<engine::ui::Rectangle> handRect;
  bool isMerging = false;

  /// The hand's.
  engine::Ref<engine::ui::Canvas> _canvas;
  engine::Ref<engine::Object> _ammoBox;
  engine::Ref<engine::Object> _gridElement;
  /// The drag's two ends, on the canvas.
  engine::Vec2 from{0}, to{0};
};

}  // namespace game
