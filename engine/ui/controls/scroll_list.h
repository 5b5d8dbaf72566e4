#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer/handlers.h"
#include "engine/ui/rectangle.h"

namespace engine::ui {

/// A masked window on content that the player drags along one axis. It glides on after a fling and springs back from
/// beyond its ends, in unscaled time. While the component is disabled, the list stands still.
class ScrollList final : public Element, public DragHandler {
 public:
  static void Describe(Type<ScrollList>& type);

  Rectangle* Content() const { return content; }

  /// 0 at the left or bottom end, 1 at the right or top end, and beyond while it is overstretched.
  float NormalizedPosition() const;
  /// Stops the list if that moves it.
  void SetNormalizedPosition(float fraction);

  /// Of the content, in units a second to the right or up.
  float Velocity() const { return velocity; }
  void SetVelocity(float value) { velocity = value; }
  bool IsDragging() const { return isDragging; }

  /// With the normalized position, at most once a frame.
  Event<float> onValueChanged;

 private:
  void OnLoaded() override;
  void OnLateUpdate() override;
  void OnDisable() override;
  bool WantsDrag(Vec2 direction) const override;
  void OnDragPossible() override { velocity = 0; }
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;

  /// How far the content is longer than the window.
  float Range() const;
  /// How far the list is scrolled from its left or top end: from 0 to `Range()` at rest.
  float Offset() const;
  void SetOffset(float offset);
  float NearestRest(float offset) const;
  /// The change of the offset when the content moves one unit to the right or up.
  float Sign() const { return axis == kHorizontal ? -1 : 1; }
  float WindowLength() const;
  std::optional<float> PointerAlongAxis(Vec2 pixel) const;
  void Glide(float seconds);
  void UpdateLayout() const;

  Ref<Rectangle> content;
  Axis axis = kVertical;
  bool elastic = true;
  /// The share of its speed that a gliding list has left after a second; 0 for no gliding.
  float inertia = 0.135f;

  float velocity = 0;
  bool isDragging = false;
  /// The offset that a drag would give with the pointer at the list's pivot.
  float grip = 0;
  std::optional<float> reportedPosition;
};

}  // namespace engine::ui
