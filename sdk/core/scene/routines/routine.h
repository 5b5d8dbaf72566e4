#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/core/scene/routines/steps.h"
#include "sdk/core/scene/routines/value_tweens.h"

namespace sdk {

/// Starts routines that belong to no component, and so outlive scene loads. Main thread only.
class CoroutineCore {
 public:
  /// On `runner` if there is one, otherwise until the routine ends or is stopped.
  static engine::RoutineHandle Start(engine::Routine routine, engine::Component* runner = nullptr);
  static void Stop(const engine::RoutineHandle& handle) { handle.Stop(); }
};

/// A list of steps that run one after another, with a frame between two of them:
///
///     reveal = Routine().Delay(1).Then([this] { Show(); }).Start();
///
/// Once started it runs on by itself, also when this object is gone. It cannot be started again.
class Routine {
 public:
  Routine() = default;
  explicit Routine(std::vector<engine::Routine> steps) : steps(std::move(steps)) {}

  Routine&& Then(engine::Routine step);
  Routine&& Then(std::function<void()> action) { return Then(Utility::Action(std::move(action))); }
  Routine&& Delay(float seconds) { return Then(Utility::Delay(seconds)); }
  Routine&& If(Utility::Condition condition) { return Then(Utility::If(std::move(condition))); }
  Routine&& InsideThread(std::function<void()> action) { return Then(Utility::ThreadedAction(std::move(action))); }

  /// `body` is an action for every frame, or a function that makes the routine of each round.
  template <class Body>
  Routine&& While(Utility::Condition condition, Body body) {
    if constexpr (std::same_as<std::invoke_result_t<Body>, engine::Routine>) {
      return Then(Utility::WhileRunning(std::move(condition), std::move(body)));
    } else {
      return Then(Utility::While(std::move(condition), std::move(body)));
    }
  }
  template <class... Routines>
  Routine&& Parallel(Routines... routines) {
    return Then(Utility::Parallel(Utility::ListOf(std::move(routines)...)));
  }
  /// Takes the arguments of `Tween::Interpolate`.
  template <class T, class... Arguments>
  Routine&& Interpolate(Arguments... arguments) {
    return Then(Tween::Interpolate<T>(std::move(arguments)...));
  }

  /// Runs the first step at once.
  Routine&& Start();
  void Stop() { CoroutineCore::Stop(handle); }
  /// It was started, and has ended or was stopped.
  bool IsCompleted() const { return isStarted && !handle.IsRunning(); }

 private:
  std::vector<engine::Routine> steps;
  engine::RoutineHandle handle;
  bool isStarted = false;
};

}  // namespace sdk
