/*
 * Draws the time left of a countdown as a number and as a share of the whole.
 */
#include "game/shell/offers/countdown_dial.h"

#include "engine/core/number_text.h"
#include "engine/core/saturating.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace game {

void CountdownDial::Describe(engine::Type<CountdownDial>& type) {
  type.Field("count", &CountdownDial::count);
  type.Field("fillImage", &CountdownDial::fillImage);
}

void CountdownDial::Show(float secondsLeft, float duration) const {
  count->SetText(engine::NumberText(engine::SaturatingCast<int>(secondsLeft)));
  // With 30 of 120 seconds left the fill is 0.25. A duration of 0 gives an empty image instead of
  // a division by zero.
  fillImage->SetFillAmount(duration > 0 ? secondsLeft / duration : 0);
}

}  // namespace game
