/*
 * Shows one tutorial step of a run through the enabling and disabling of its own object. Enabling
 * may turn on the 3D highlight for the chosen layers, and disabling may turn it off again. In
 * between, ValidateStep swaps in the final text and marks the step as done, but leaves hiding the
 * object to its caller.
 */
#include "game/meta/onboarding/onboarding_step.h"

#include "engine/motion/tween.h"
#include "engine/ui/text/text.h"
#include "game/meta/onboarding/highlighting_3d.h"

namespace game {
namespace {

constexpr engine::Color kDoneColor{0x3D / 255.0f, 0xFF / 255.0f, 0x89 / 255.0f, 1};

}  // namespace

void OnboardingStep::Describe(engine::Type<OnboardingStep>& type) {
  type.Field("textInstruction", &OnboardingStep::textInstruction).Default("Instruction");
  type.Field("boxText", &OnboardingStep::boxText).Default("Box");
  type.Field("hand", &OnboardingStep::hand).Optional();
  type.Field("use3DHighlight", &OnboardingStep::use3DHighlight);
  type.Field("lm", &OnboardingStep::lm);
  type.Field("disableHighlightAfterStep", &OnboardingStep::disableHighlightAfterStep);
}

void OnboardingStep::ValidateStep(std::string_view instruction) {
  if (!GetObject().IsActive()) return;
  textInstruction->SetText(instruction);
  textInstruction->SetColor(kDoneColor);
  // Two yoyo loops go up to 1.07 and back, so the box ends at the size it started with.
  engine::tween::Scale(boxText, 1.07f, 0.2f).SetEase(engine::Ease::OutSine).SetLoops(2, engine::Loop::Yoyo);
  if (hand) hand->SetActive(false);
}

void OnboardingStep::OnEnable() {
  if (use3DHighlight) Highlighting3D::Instance()->EnableHighlighting(true, lm);
}

void OnboardingStep::OnDisable() {
  // The highlight may go first when the scene closes.
  Highlighting3D* highlight = Highlighting3D::Instance();
  // Without disableHighlightAfterStep the highlight outlives this step, so that a following one
  // can go on using it.
  if (use3DHighlight && disableHighlightAfterStep && highlight) highlight->EnableHighlighting(false, {});
}

}  // namespace game
