#pragma once

#include <functional>

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/motion/curve.h"
#include "engine/scene/routine.h"

// Changes of a value over time, as routines that report once a frame. For objects, see "engine/motion/tween.h".
namespace sdk::Tween {

template <class T>
using Report = std::function<void(T value)>;
template <class T>
using Interpolation = std::function<T(const T& from, const T& to, float progress)>;
using Easing = std::function<float(float progress)>;

/// Reports the start at once and the end last. Without a duration it reports only the end.
template <class T>
engine::Routine Interpolate(Report<T> action, Interpolation<T> interpolation, Easing easing, T from, T to,
                            float duration, bool useTimeScale) {
  for (float elapsed = 0; elapsed < duration;) {
    action(interpolation(from, to, easing(elapsed / duration)));
    elapsed += useTimeScale ? engine::Clock::DeltaTime() : engine::Clock::UnscaledDeltaTime();
    co_await engine::NextFrame();
  }
  action(interpolation(from, to, easing(1)));
}

template <class T>
engine::Routine Interpolate(Report<T> action, Interpolation<T> interpolation, T from, T to, float duration,
                            bool useTimeScale) {
  return Interpolate<T>(std::move(action), std::move(interpolation), std::identity(), from, to, duration, useTimeScale);
}

// Linear, in scaled time. Both callbacks get `end` last; `onOver` may be empty.

engine::Routine FloatTween(float start, float end, float duration, Report<float> onUpdate, Report<float> onOver = {});
/// Rounds down.
engine::Routine IntTween(int start, int end, float duration, Report<int> onUpdate, Report<int> onOver = {});
engine::Routine Vector2Tween(engine::Vec2 start, engine::Vec2 end, float duration, Report<engine::Vec2> onUpdate,
                             Report<engine::Vec2> onOver = {});
engine::Routine Vector3Tween(engine::Vec3 start, engine::Vec3 end, float duration, Report<engine::Vec3> onUpdate,
                             Report<engine::Vec3> onOver = {});
/// The progress is multiplied by the curve's value at that progress.
engine::Routine Vector3TweenCurveMultiply(engine::Vec3 start, engine::Vec3 end, float duration, engine::Curve curve,
                                          Report<engine::Vec3> onUpdate, Report<engine::Vec3> onOver = {});

}  // namespace sdk::Tween
