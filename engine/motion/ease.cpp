#include "engine/motion/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Back(float t) {
  constexpr float kOvershoot = 1.70158f;  // Ten percent beyond the end.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// A fall and three rebounds, each half as long as the one before, played backwards.
float Bounce(float t) {
  const float time = (1 - t) * 2.75f;
  const auto arc = [time](float peak, float halfWidth) {
    return halfWidth * halfWidth - (time - peak) * (time - peak);
  };
  if (time < 1) return arc(0, 1);
  if (time < 2) return arc(1.5f, 0.5f);
  if (time < 2.5f) return arc(2.25f, 0.25f);
  return arc(2.625f, 0.125f);
}

/// Three eases that follow from one slow start, in the order of `Ease`.
struct Family {
  std::string_view name;
  float (*in)(float t);
};

constexpr std::array<Family, 10> kFamilies{{
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Back", Back},
    {"Elastic", Elastic},
    {"Bounce", Bounce},
}};
constexpr std::array<std::string_view, 3> kDirections{"In", "Out", "InOut"};
static_assert(1 + kFamilies.size() * kDirections.size() == std::size_t(Ease::Step));

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  if (ease == Ease::Step) return 0;

  const std::size_t index = std::size_t(ease) - 1;
  const auto in = kFamilies[index / 3].in;
  switch (index % 3) {
    case 0:
      return in(t);
    case 1:
      return 1 - in(1 - t);
    default:
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

std::optional<Ease> ParseEase(std::string_view name) {
  if (name == "Linear") return Ease::Linear;
  if (name == "Step") return Ease::Step;
  for (std::size_t index = 0; index < kFamilies.size() * 3; ++index) {
    const std::string_view direction = kDirections[index % 3];
    if (name.starts_with(direction) && name.substr(direction.size()) == kFamilies[index / 3].name) {
      return Ease(index + 1);
    }
  }
  return std::nullopt;
}

}  // namespace engine
