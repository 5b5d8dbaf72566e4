/*
 * Keeps a number within a range and mirrors it in the anchors or fill amount of its parts. Presses
 * and drags become a fraction of the track, then a value, and pass through the same setter as
 * calls from code. Until loading is done, values are stored as they come, with no clamping,
 * display or event.
 */
#include "engine/ui/controls/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/graphics/image.h"

namespace engine::ui {
namespace {

void SetAnchorsAlong(Rectangle& rect, Axis axis, float min, float max) {
  Anchors anchors = rect.GetAnchors();
  anchors.min[axis] = min;
  anchors.max[axis] = max;
  rect.SetAnchors(anchors);
}

void ShowFill(Rectangle& fill, Axis axis, float fraction) {
  if (Image* image = fill.GetObject().Get<Image>(); image && image->GetFillMode() != FillMode::kNone) {
    image->SetFillAmount(fraction);
  } else {
    // Anchors that met would stop stretching, and the fill would fall back on a size of its own.
    SetAnchorsAlong(fill, axis, 0, std::max(fraction, 1e-6f));
  }
}

}  // namespace

void Slider::Describe(Type<Slider>& type) {
  type.Base<Control>();
  type.Property("value", &Slider::Value, &Slider::SetValue);
  type.Field("min", &Slider::minValue);
  type.Field("max", &Slider::maxValue);
  type.Field("wholeNumbers", &Slider::wholeNumbers);
  type.Field("axis", &Slider::axis);
  type.Field("fill", &Slider::fill).Optional();
  type.Field("handle", &Slider::handle).Optional();
  type.Field("onValueChanged", &Slider::onValueChanged);
  type.Operation("SetValue", &Slider::SetValue);
  type.Operation("SetNormalizedValue", &Slider::SetNormalizedValue);
}

void Slider::SetValue(float newValue) {
  const float before = value;
  SetValueSilently(newValue);
  // Compares what was kept, not what was asked for: setting 12 on a slider that is at its maximum
  // of 10 raises nothing.
  if (isLoaded && value != before) onValueChanged.Raise(float{value});
}

void Slider::SetValueSilently(float newValue) {
  value = newValue;
  // Data may give the value before the range.
  if (!isLoaded) return;
  if (wholeNumbers) value = std::nearbyint(value);
  // A value that is not a number fails the comparison and becomes `minValue`.
  value = value > minValue ? std::min(value, maxValue) : minValue;
  Show();
}

void Slider::SetRange(float min, float max) {
  minValue = min;
  maxValue = std::max(min, max);
  // Fits the old value into the new range and redraws, which raises the event if the value had to
  // move.
  SetValue(value);
}

float Slider::NormalizedValue() const { return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0; }

void Slider::OnLoaded() {
  // Must be set before the call below, which would otherwise store the value and return.
  isLoaded = true;
  if (handle) handle->SetPivot({0.5f, 0.5f});
  SetValueSilently(value);
}

void Slider::MoveTo(Vec2 pixel) {
  // The pointer is measured in the space where the handle moves, or else the fill, or else in the
  // slider itself.
  const Rectangle* moving = handle ? handle : fill;
  const Rectangle* parent = moving ? moving->Parent() : nullptr;
  const Rectangle& track = parent ? *parent : GetRect();
  const std::optional<Vec2> point = track.ScreenToLocal(pixel);
  if (!CanInteract() || !point || track.Size()[axis] <= 0) return;
  // On a track that starts at -50 and is 200 long, a pointer at 100 gives 150 / 200 = 0.75. The
  // check above rules out a length of zero.
  SetNormalizedValue(((*point - track.LocalRect().Min()) / track.Size())[axis]);
}

void Slider::Show() {
  const float fraction = NormalizedValue();
  if (fill) ShowFill(*fill, axis, fraction);
  if (handle) SetAnchorsAlong(*handle, axis, fraction, fraction);
}

}  // namespace engine::ui
