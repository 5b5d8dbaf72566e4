/*
 * Shows a countdown text once a second and then runs the caller's callback.
 */
#include "game/shell/ads/ad_break.h"

#include <fmt/format.h>

#include "engine/core/number_text.h"
#include "engine/scene/object.h"
#include "engine/ui/text/text.h"

namespace game {

void AdBreak::Describe(engine::Type<AdBreak>& type) {
  type.Field("adBreakWarningObject", &AdBreak::adBreakWarningObject);
  type.Field("adBreakWarningText", &AdBreak::adBreakWarningText);
}

void AdBreak::ShowAdBreak(float breakTime, std::function<void()> onOver) {
  // The replaced countdown's callback is dropped with it and does not run.
  StopAllRoutines();
  StartRoutine(Show(breakTime, std::move(onOver)));
}

engine::Routine AdBreak::Show(float breakTime, std::function<void()> onOver) {
  adBreakWarningObject->SetActive(true);
  // A time of 5 shows 5, 4, 3, 2, 1. Zero or less skips straight to the callback.
  for (float left = breakTime; left > 0; --left) {
    adBreakWarningText->SetText(fmt::format("Ad in {}...", engine::GroupThousands(engine::FixedText(left, 0))));
    co_await engine::RealSeconds(1);
  }
  if (onOver) onOver();
  adBreakWarningObject->SetActive(false);
}

}  // namespace game
