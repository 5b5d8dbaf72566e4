/*
 * Turns pointer events into a held state, a click and a press depth that eases back to 0 in
 * unscaled time after release.
 */
#include "engine/ui/controls/button.h"

#include "engine/core/clock.h"

namespace engine::ui {
namespace {

constexpr double kRiseSeconds = 0.1;

}  // namespace

void Button::Describe(Type<Button>& type) {
  type.Base<Control>();
  type.Field("onClick", &Button::onClick);
  type.Field("sinks", &Button::sinks);
  type.Field("greys", &Button::greys);
  type.Operation("Click", &Button::Click);
}

void Button::Click() {
  if (CanInteract()) OnClicked();
}

float Button::Depth() const {
  if (!sinks) return 0;
  if (isHeld) return 1;
  // Released 0.025 s ago, the depth is 1 - 0.025 / 0.1 = 0.75.
  return releasedAt ? Clamp01(float(1 - (Clock::UnscaledTime() - *releasedAt) / kRiseSeconds)) : 0;
}

void Button::OnPointerDown(const PointerEvent&) { isHeld = CanInteract(); }

void Button::OnPointerUp(const PointerEvent&) {
  // A press that was refused starts no rise.
  if (std::exchange(isHeld, false)) releasedAt = Clock::UnscaledTime();
}

}  // namespace engine::ui
