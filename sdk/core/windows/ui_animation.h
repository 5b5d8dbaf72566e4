#pragma once

#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/control.h"

namespace sdk {

enum class AnimationType { Fade, Scale };
inline engine::EnumInfo DescribeEnum(AnimationType) { return {"AnimationType", {"Fade", "Scale"}}; }

/// Brings its object in as its normalised time goes from 0 to 1. It plays in real time, since windows pause the game.
class AnimationManager final : public engine::Component {
 public:
  static void Describe(engine::Type<AnimationManager>& type);

  void Play(float from, bool backwards, std::function<void()> onEnd = {});
  /// Ends a running animation, unannounced, and takes the pose of `time`.
  void StopAt(float time);
  bool IsRunning() const { return routine.IsRunning(); }

  engine::Event<> OnAnimationStart, OnAnimationEnd, OnBackwardAnimationStart, OnBackwardAnimationEnd;

 private:
  void OnStart() override;
  engine::Routine Run(float time, bool backwards, std::function<void()> onEnd);
  void Pose(float time, bool isAnimating);

  AnimationType animationType = AnimationType::Fade;
  float duration = 0.2f;
  bool playAtStart = false;
  float startNormalisedTime = 0;
  bool interactableWhenAnimating = true;
  bool blocksRaycastWhenAnimating = true;
  engine::RoutineHandle routine;
};

/// How a node enters and leaves. Its controls cannot be used meanwhile.
class UIAnimation final : public engine::Component {
 public:
  using Callback = std::function<void(bool interrupted)>;
  static void Describe(engine::Type<UIAnimation>& type);

  /// Each interrupts what is running. Without such an animation, or while hidden, it is over at once.
  void PlayEnterAnimation(Callback onEnd = {});
  void PlayExitAnimation(Callback onEnd = {});
  /// Interrupts what is running, and takes the pose of a node that is shown.
  void ResetStates();

  bool EnterAnimationRunning() const { return running == Running::kEnter; }
  bool ExitAnimationRunning() const { return running == Running::kExit; }

 private:
  enum class Running { kNothing, kEnter, kExit };

  void OnDisable() override { End(true); }
  void Play(Running which, AnimationManager* animation, bool backwards, Callback onEnd);
  void End(bool interrupted);

  bool m_hasEnterAnimation = true;
  engine::Ref<AnimationManager> m_enterAnimation;
  bool m_hasExitAnimation = true;
  bool m_useAnotherAnimationForExit = false;
  engine::Ref<AnimationManager> m_exitAnimation;
  std::vector<engine::Ref<engine::ui::Control>> lockedControls;
  Callback pending;
  Running running = Running::kNothing;
};

}  // namespace sdk
