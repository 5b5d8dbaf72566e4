#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/motion/animation_controller.h"
#include "engine/motion/pose.h"
#include "engine/scene/component.h"
#include "engine/scene/live_list.h"
#include "engine/scene/resolver.h"

namespace engine {

/// Plays an `AnimationController` on its object and those below it, after the tweens of each frame.
///
/// Hiding or disabling it leaves the pose as it is and forgets states and parameters, so that it starts afresh.
/// What is set or played while it is off counts for that start. Setting or playing an unknown name logs a warning.
class Animator final : public Component, public LiveListItem, public Resolvable {
 public:
  static void Describe(Type<Animator>& type);

  AnimationController* Controller() const { return controller; }
  /// Another controller starts afresh.
  void SetController(AnimationController* value);

  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  /// Stays set until a transition uses it.
  void SetTrigger(std::string_view name) { SetBool(name, true); }

  /// Jumps to the start of a state, also when it is in that state.
  void Play(std::string_view state, int layer = 0);
  /// Empty without a controller or such a layer.
  std::string_view CurrentState(int layer = 0) const;
  /// Back to the first states and the initial parameters, and at once to the pose that the objects had of their own.
  void Reset();

  float Speed() const { return speed; }
  /// Negative counts as 0.
  void SetSpeed(float value) { speed = value; }
  void SetUnscaled(bool value) { unscaled = value; }

 private:
  class System;
  using Condition = AnimationController::Condition;
  using State = AnimationController::State;
  using Transition = AnimationController::Transition;

  /// Where a layer is.
  struct Playhead {
    std::size_t state = 0;
    double time = 0;  ///< Since the state was entered, over all of its loops.
    std::size_t callsMade = 0;
  };

  void Resolve(Resolver& resolver) override;
  void OnEnable() override;
  void OnDisable() override;

  void Rewind();
  void Update();
  void Advance(std::size_t layer, float seconds);
  bool HasLayer(int layer) const;
  const State& StateOf(std::size_t layer) const;
  /// False when a call has changed the animator's course.
  bool MakeDueCalls(std::size_t layer);
  bool TakeTransition(std::size_t layer);
  bool IsOpen(const Transition& transition, std::size_t layer) const;
  bool IsTrigger(const Condition& condition) const;
  void Enter(std::size_t layer, std::size_t state, float blend);

  Ref<AnimationController> controller;
  float speed = 1;
  bool unscaled = false;

  std::vector<float> parameters;
  std::vector<Playhead> playheads;
  std::vector<Event<>> calls;  ///< One for each of the controller's bindings.
  Pose pose;
  std::uint32_t jumps = 0;  ///< Counts the changes of course from outside.
};

}  // namespace engine
