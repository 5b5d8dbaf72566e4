/*
 * Draws the cover as concentric rings around a transparent hole. Each late update derives the
 * hole's radius from the other rectangle, and `BuildQuads` turns it into circles, each
 * neighbouring pair of which `AddRing` joins with a band of quads that blends their colours.
 */
#include "game/run/startup/iris_cover.h"

#include <cmath>
#include <numbers>

#include "engine/scene/object.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;

constexpr int kSegments = 96;
/// The width over which an edge fades, so that it does not look jagged.
constexpr float kFeather = 3;

struct Circle {
  float radius;
  Color color;
};

void AddRing(Vec2 center, Circle inner, Circle outer, std::vector<engine::PaintVertex>& quads) {
  const auto add = [&](const Circle& circle, int segment) {
    // The modulo gives the last corner the very angle of the first, 0, so rounding leaves no gap
    // where the ring closes.
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(segment % kSegments) / kSegments;
    const Vec2 point = center + circle.radius * Vec2(std::cos(angle), std::sin(angle));
    quads.push_back({.position = {point, 0}, .uv = {}, .color = engine::Color32::From(circle.color)});
  };
  for (int segment = 0; segment < kSegments; ++segment) {
    add(inner, segment);
    add(outer, segment);
    add(outer, segment + 1);
    add(inner, segment + 1);
  }
}

}  // namespace

void IrisCover::Describe(engine::Type<IrisCover>& type) {
  type.Base<Graphic>();
  type.Field("hole", &IrisCover::hole);
  type.Field("rimColor", &IrisCover::rimColor);
  type.Field("rimWidth", &IrisCover::rimWidth);
}

// A hole 100 wide at scale 5 gives a radius of 250.
void IrisCover::OnLateUpdate() { Change(radius, hole->Width() / 2 * hole->GetObject().LocalScale().x); }

void IrisCover::BuildQuads(const engine::Rect& rect, std::vector<engine::PaintVertex>& quads) {
  // The rim thins out as the hole closes.
  const float rimEnd = radius + std::min(rimWidth, radius);
  // Capped so that the innermost radius stays at 0 or above while the hole closes.
  const float feather = std::min(kFeather, radius);
  // With a radius of 100 and a rim of 16, the circles lie at 97, 100, 116 and 119. The last adds
  // the rectangle's whole diagonal, so the cover reaches past the corners even at radius 0.
  const Circle circles[] = {{radius - feather, rimColor.WithAlpha(0)},
                            {radius, rimColor},
                            {rimEnd, rimColor},
                            {rimEnd + feather, GetColor()},
                            {rimEnd + glm::length(rect.Size()), GetColor()}};
  for (std::size_t ring = 1; ring < std::size(circles); ++ring) {
    AddRing(rect.Center(), circles[ring - 1], circles[ring], quads);
  }
}

}  // namespace game
