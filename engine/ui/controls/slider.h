#pragma once

#include "engine/core/event.h"
#include "engine/ui/controls/control.h"

namespace engine::ui {

/// A value in a range, shown by a fill and a handle that move within their parents. It is a bar that leaves presses to
/// its parents until it is made interactable.
class Slider final : public Control, public DragHandler {
 public:
  static void Describe(Type<Slider>& type);

  Slider() { SetInteractable(false); }

  float Value() const { return value; }
  /// Kept within the range. Raises `onValueChanged` if that is a change.
  void SetValue(float newValue);
  void SetValueSilently(float newValue);

  float MinValue() const { return minValue; }
  float MaxValue() const { return maxValue; }
  void SetRange(float min, float max);
  void SetMaxValue(float max) { SetRange(minValue, max); }

  /// From 0 at the minimum to 1 at the maximum.
  float NormalizedValue() const;
  void SetNormalizedValue(float fraction) { SetValue(Lerp(minValue, maxValue, fraction)); }

  Event<float> onValueChanged;

 private:
  void OnLoaded() override;
  bool WantsPointer() const override { return IsInteractable(); }
  bool WantsDrag(Vec2) const override { return CanInteract(); }
  void OnPointerDown(const PointerEvent& event) override { MoveTo(event.position); }
  void OnDrag(const PointerEvent& event) override { MoveTo(event.position); }

  void MoveTo(Vec2 pixel);
  void Show();

  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Axis axis = kHorizontal;
  Ref<Rectangle> fill;
  Ref<Rectangle> handle;
  bool isLoaded = false;
};

}  // namespace engine::ui
