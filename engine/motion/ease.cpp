/*
 * Computes eases from ten slow-starting functions, which `Evaluate` mirrors into "out" and
 * "in-out" forms by arithmetic on the enum's value. The order of `Ease`, of `kSlowStarts` and of
 * the names must therefore agree. `EvaluatePunch` builds a fading swing out of one of these eases.
 */
#include "engine/motion/ease.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Dips below 0 before it rises: halfway it is about -0.088.
float Back(float t) {
  constexpr float kOvershoot = 1.70158f;  // Ten percent beyond the end.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A cosine under a growing exponential. It is exactly 1 at the end but not quite 0 at the start,
// which `Evaluate` covers by fixing both ends.
float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// A fall and three rebounds, each half as long as the one before, played backwards.
float Bounce(float t) {
  // The fall takes 1 and the rebounds 1, 0.5 and 0.25, together 2.75. Each arc is as high as the
  // square of its half width, so the rebounds reach 0.25, 0.0625 and about 0.016.
  const float time = (1 - t) * 2.75f;
  const auto arc = [time](float peak, float halfWidth) {
    return halfWidth * halfWidth - (time - peak) * (time - peak);
  };
  if (time < 1) return arc(0, 1);
  if (time < 2) return arc(1.5f, 0.5f);
  if (time < 2.5f) return arc(2.25f, 0.25f);
  return arc(2.625f, 0.125f);
}

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Quint(float t) { return Quart(t) * t; }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

/// In the order of `Ease`. The "out" and "in-out" eases are these, mirrored.
constexpr std::array kSlowStarts{Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce};
// Linear comes first and three forms of each function follow, so Step has to be 31.
static_assert(1 + 3 * kSlowStarts.size() == std::size_t(Ease::Step));

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  if (ease == Ease::Step) return 0;

  // OutQuad is 5, so its index is 4: 4 / 3 picks Quad and 4 % 3 the "out" form. At 0.25 that gives
  // 1 - 0.75 * 0.75 = 0.4375.
  const std::size_t index = std::size_t(ease) - 1;
  const auto in = kSlowStarts[index / 3];
  switch (index % 3) {
    case 0:
      return in(t);
    case 1:
      return 1 - in(1 - t);
    default:
      // Each half runs the function at double speed and half height, and the two meet at 0.5.
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

// Goes from 0 to 1, then to either side with shrinking peaks, and back to 0. Each swing lasts one
// unit longer than the one before. With 3 swings there are 6 units, so t = 0.5 is the end of the
// second swing, at -2/3 of the elasticity. A single swing stays at 0.
float EvaluatePunch(float t, int swings, float elasticity) {
  const auto peak = [=](int swing) {
    if (swing == 0 || swing == swings) return 0.0f;
    return (1 - float(swing - 1) / float(swings)) * (swing % 2 == 1 ? 1 : -elasticity);
  };
  float time = t * float(swings * (swings + 1) / 2);  // NOLINT(bugprone-integer-division): always a whole number
  int swing = 1;
  for (; swing < swings && time > float(swing); ++swing) time -= float(swing);
  return Lerp(peak(swing - 1), peak(swing), Evaluate(Ease::OutQuad, time / float(swing)));
}

// A new ease needs its In, Out and InOut names here, in that order, at the place its function has
// in `kSlowStarts`.
EnumInfo DescribeEnum(Ease) {
  // clang-format off
  return {"Ease", {"Linear",
                   "InSine",    "OutSine",    "InOutSine",    "InQuad",   "OutQuad",   "InOutQuad",
                   "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",  "OutQuart",  "InOutQuart",
                   "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",   "OutExpo",   "InOutExpo",
                   "InCirc",    "OutCirc",    "InOutCirc",    "InBack",   "OutBack",   "InOutBack",
                   "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce", "InOutBounce",
                   "Step"}};
  // clang-format on
}

}  // namespace engine
