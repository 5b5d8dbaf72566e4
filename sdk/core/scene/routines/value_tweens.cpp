/*
 * Moves a value from start to end over scaled time, one report a frame. The public tweens differ
 * in type and easing and share Run, which does the stepping and the final reports. onUpdate is
 * called without a check and must be set.
 */
#include "sdk/core/scene/routines/value_tweens.h"

#include <cmath>

#include "engine/core/saturating.h"

namespace sdk::Tween {
namespace {

using engine::Vec2;
using engine::Vec3;

template <class T>
engine::Routine Run(T start, T end, float duration, Easing easing, Report<T> onUpdate, Report<T> onOver) {
  // With a duration of 2 and frames of 0.5 seconds the progress is 0, 0.25, 0.5, 0.75 and 1. The
  // duration is tested before the loop body and the division, so zero goes straight to the final
  // report.
  for (float progress = 0; progress <= 1 && duration > 0; progress += engine::Clock::DeltaTime() / duration) {
    onUpdate(engine::Lerp(start, end, engine::Clamp01(easing(progress))));
    co_await engine::NextFrame();
  }
  // Progress rarely lands on 1 exactly, and an easing may not end at 1, so the exact end is
  // reported separately.
  onUpdate(end);
  if (onOver) onOver(end);
}

Report<double> RoundedDown(Report<int> report) {
  // Wrapping an empty function would give one that is not empty, and Run's test of onOver would
  // then let it be called.
  if (!report) return {};
  return [report = std::move(report)](double value) { report(engine::SaturatingCast<int>(std::floor(value))); };
}

}  // namespace

engine::Routine FloatTween(float start, float end, float duration, Report<float> onUpdate, Report<float> onOver) {
  return Run(start, end, duration, std::identity(), std::move(onUpdate), std::move(onOver));
}

engine::Routine IntTween(int start, int end, float duration, Report<int> onUpdate, Report<int> onOver) {
  // Runs in double, which holds each int exactly where float does not. Flooring goes towards the
  // lower number, so -0.5 is reported as -1.
  return Run<double>(start, end, duration, std::identity(), RoundedDown(std::move(onUpdate)),
                     RoundedDown(std::move(onOver)));
}

engine::Routine Vector2Tween(Vec2 start, Vec2 end, float duration, Report<Vec2> onUpdate, Report<Vec2> onOver) {
  return Run(start, end, duration, std::identity(), std::move(onUpdate), std::move(onOver));
}

engine::Routine Vector3Tween(Vec3 start, Vec3 end, float duration, Report<Vec3> onUpdate, Report<Vec3> onOver) {
  return Run(start, end, duration, std::identity(), std::move(onUpdate), std::move(onOver));
}

engine::Routine Vector3TweenCurveMultiply(Vec3 start, Vec3 end, float duration, engine::Curve curve,
                                          Report<Vec3> onUpdate, Report<Vec3> onOver) {
  // A curve value of 2 at progress 0.25 gives 0.5. Run clamps the product to between 0 and 1, so
  // the curve cannot push the value past either end.
  const auto easing = [curve = std::move(curve)](float progress) { return progress * curve.Evaluate(progress); };
  return Run(start, end, duration, easing, std::move(onUpdate), std::move(onOver));
}

}  // namespace sdk::Tween
