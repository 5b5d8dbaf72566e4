/*
 * Drives a canvas group's alpha or an object's scale over time, and builds the entering and
 * leaving of interface nodes on top of that. UIAnimation picks an AnimationManager and a
 * direction, locks the controls, and lets the manager's routine pose the object frame by frame.
 * When the routine ends, or something interrupts it, End unlocks the controls and hands the
 * outcome to the waiting callback. Starting an animation first ends the previous one, so a
 * UIAnimation has at most one callback waiting.
 */
#include "sdk/core/windows/ui_animation.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas/canvas_group.h"

namespace sdk {

void AnimationManager::Describe(engine::Type<AnimationManager>& type) {
  type.Requires<engine::ui::CanvasGroup>();
  type.Field("OnAnimationStart", &AnimationManager::OnAnimationStart);
  type.Field("OnAnimationEnd", &AnimationManager::OnAnimationEnd);
  type.Field("OnBackwardAnimationStart", &AnimationManager::OnBackwardAnimationStart);
  type.Field("OnBackwardAnimationEnd", &AnimationManager::OnBackwardAnimationEnd);
  type.Field("animationType", &AnimationManager::animationType);
  type.Field("duration", &AnimationManager::duration);
  type.Field("playAtStart", &AnimationManager::playAtStart);
  type.Field("startNormalisedTime", &AnimationManager::startNormalisedTime);
  type.Field("interactableWhenAnimating", &AnimationManager::interactableWhenAnimating);
  type.Field("blocksRaycastWhenAnimating", &AnimationManager::blocksRaycastWhenAnimating);
}

void AnimationManager::OnStart() {
  if (playAtStart) Play(startNormalisedTime, false);
}

// Stopping the old routine discards its onEnd without calling it and raises no end event.
void AnimationManager::Play(float from, bool backwards, std::function<void()> onEnd) {
  routine.Stop();
  (backwards ? OnBackwardAnimationStart : OnAnimationStart).Raise();
  routine = StartRoutine(Run(from, backwards, std::move(onEnd)));
}

void AnimationManager::StopAt(float time) {
  routine.Stop();
  Pose(time, false);
}

engine::Routine AnimationManager::Run(float time, bool backwards, std::function<void()> onEnd) {
  const float end = backwards ? 0.0f : 1.0f;
  // The start pose is shown for a frame before time advances. With a duration of 0.2 and frames of
  // 0.05 seconds the step is 0.25, so the poses are 0, 0.25, 0.5, 0.75 and then 1.
  do {
    Pose(time, true);
    co_await engine::NextFrame();
    // A duration of zero or less finishes after a single frame and avoids the division.
    const float step = duration > 0 ? engine::Clock::UnscaledDeltaTime() / duration : 1;
    // Clamping lands exactly on 0 or 1, which the loop's equality test relies on; an overshoot
    // would never match.
    time = engine::Clamp01(backwards ? time - step : time + step);
  } while (time != end);
  // Posing again as not animating makes the group interactable and lets it block the pointer,
  // whatever the two settings say.
  Pose(end, false);
  (backwards ? OnBackwardAnimationEnd : OnAnimationEnd).Raise();
  if (onEnd) onEnd();
}

void AnimationManager::Pose(float time, bool isAnimating) {
  auto& group = *GetObject().Get<engine::ui::CanvasGroup>();
  group.SetInteractable(!isAnimating || interactableWhenAnimating);
  group.SetBlocksPointer(!isAnimating || blocksRaycastWhenAnimating);
  if (animationType == AnimationType::Fade) {
    group.SetAlpha(time);
  } else {
    GetObject().SetLocalScale(time);
  }
}

void UIAnimation::Describe(engine::Type<UIAnimation>& type) {
  type.Field("m_hasEnterAnimation", &UIAnimation::m_hasEnterAnimation);
  type.Field("m_enterAnimation", &UIAnimation::m_enterAnimation).Optional();
  type.Field("m_hasExitAnimation", &UIAnimation::m_hasExitAnimation);
  type.Field("m_useAnotherAnimationForExit", &UIAnimation::m_useAnotherAnimationForExit);
  type.Field("m_exitAnimation", &UIAnimation::m_exitAnimation).Optional();
}

void UIAnimation::PlayEnterAnimation(Callback onEnd) {
  Play(Running::kEnter, m_hasEnterAnimation ? m_enterAnimation.Get() : nullptr, false, std::move(onEnd));
}

// Without a separate exit animation, the enter animation runs backwards from 1 to 0. A separate
// one runs forwards.
void UIAnimation::PlayExitAnimation(Callback onEnd) {
  AnimationManager* animation = m_useAnotherAnimationForExit ? m_exitAnimation : m_enterAnimation;
  Play(Running::kExit, m_hasExitAnimation ? animation : nullptr, !m_useAnotherAnimationForExit, std::move(onEnd));
}

void UIAnimation::ResetStates() {
  // The waiting callback hears of the interruption before the poses change. StopAt then discards
  // the managers' own end callbacks, so an old animation can't end a new one.
  End(true);
  if (m_exitAnimation) m_exitAnimation->StopAt(0);
  if (m_enterAnimation) m_enterAnimation->StopAt(1);
}

void UIAnimation::Play(Running which, AnimationManager* animation, bool backwards, Callback onEnd) {
  ResetStates();
  running = which;
  pending = std::move(onEnd);
  // With nothing to play, the callback is told at once that the animation completed, not that it
  // was interrupted.
  if (!animation || !animation->IsLive()) return End(false);
  for (auto* control : GetObject().GetAllInChildren<engine::ui::Control>()) {
    // Only controls that are usable now are recorded, so those disabled beforehand stay disabled
    // after End.
    if (control->IsInteractable()) lockedControls.emplace_back(control)->SetInteractable(false);
  }
  animation->Play(backwards ? 1.0f : 0.0f, backwards, [self = engine::Ref(this)] {
    if (self) self->End(false);
  });
}

// All state is cleared before the callback runs, so the callback may start another animation, and
// a repeated End finds nothing left to call.
void UIAnimation::End(bool interrupted) {
  running = Running::kNothing;
  for (engine::ui::Control* control : std::exchange(lockedControls, {})) {
    if (control) control->SetInteractable(true);
  }
  if (const Callback onEnd = std::exchange(pending, {})) onEnd(interrupted);
}

}  // namespace sdk
