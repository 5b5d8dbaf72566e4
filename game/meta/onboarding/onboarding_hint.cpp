/*
 * Looks at the saved tutorial step about ten times a second and points a hand and a text at one
 * control of the route. Enabling the component starts the routine, which asks NextStop again on
 * every look, so the hint follows the player between screens without being told. It ends once the
 * saved step has passed its own.
 */
#include "game/meta/onboarding/onboarding_hint.h"

#include "engine/scene/screen.h"
#include "engine/ui/inspection.h"
#include "engine/ui/layout/follower.h"
#include "engine/ui/text/text.h"
#include "game/meta/onboarding/hand_in_view.h"
#include "game/run/save/save_manager.h"

namespace game {
namespace {

constexpr float kLookInterval = 0.1f;
/// Below this share of the screen's height, the hand points from above, clear of the banner under the controls.
constexpr float kLowShare = 0.2f;

}  // namespace

void OnboardingHint::Stop::Describe(engine::Type<Stop>& type) {
  type.Field("control", &Stop::control);
  type.Field("text", &Stop::text);
}

void OnboardingHint::Describe(engine::Type<OnboardingHint>& type) {
  type.Field("step", &OnboardingHint::step);
  type.Field("route", &OnboardingHint::route);
  type.Field("visuals", &OnboardingHint::visuals).Default("Visuals");
  type.Field("hand", &OnboardingHint::hand).Default("Hand");
  type.Field("instruction", &OnboardingHint::instruction).Default("Instruction");
}

void OnboardingHint::OnEnable() { StartRoutine(Guide()); }

engine::Routine OnboardingHint::Guide() {
  // Earlier steps keep the loop alive with the visuals hidden: a hint for step 5 waits through 3
  // and 4, shows during 5 and ends at 6.
  while (Progress().onboardingStep <= step) {
    const Stop* stop = NextStop();
    visuals->SetActive(stop != nullptr);
    if (stop) {
      hand->SetTarget(stop->control);
      // NextStop has just found a touch point for this control, with no wait in between, so the
      // result can be dereferenced. On a screen 1000 high, a point below 200 counts as low.
      const bool low = engine::ui::FindTouchPoint(*stop->control)->y < engine::Screen::Height() * kLowShare;
      if (auto* view = hand->GetObject().Get<HandInView>()) {
        view->SetFromAbove(low);
      } else {
        hand->GetObject().SetLocalRotation(engine::FromEuler({0, 0, low ? 180.0f : 0.0f}));
      }
      instruction->SetText(stop->text);
    }
    // Real time, so that the hint keeps up while game time is stopped.
    co_await engine::RealSeconds(kLookInterval);
  }
  visuals->SetActive(false);
}

const OnboardingHint::Stop* OnboardingHint::NextStop() const {
  if (Progress().onboardingStep != step) return nullptr;
  // The order of the route decides: the first touchable control wins, so stops closer to the goal
  // must come earlier.
  for (const Stop& stop : route) {
    if (engine::ui::FindTouchPoint(*stop.control)) return &stop;
  }
  return nullptr;
}

}  // namespace game
