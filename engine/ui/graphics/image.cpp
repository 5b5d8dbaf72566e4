/*
 * Builds the quads of a picture that may be sliced by borders, partly filled and tinted by a
 * gradient. The drawn area is found first, then cropped to the filled part and cut into gradient
 * bands, and each band is cut again by the nine slices. A partial radial fill takes a path of its
 * own, as a fan without slices or bands. Both paths make their vertices relative to the whole
 * drawn area, so a partial fill crops the picture and its gradient and does not squeeze them.
 */
#include "engine/ui/graphics/image.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::ui {
namespace {

/// Where a picture is cut along one axis: the positions of the cuts, and the same in the picture.
struct Cuts {
  std::array<float, 4> position;
  std::array<float, 4> uv;

  // The slice must have a length, or this divides by zero. In a slice from 10 to 90 with 0.1 to
  // 0.9 in the picture, 50 gives 0.5.
  float UvAt(int slice, float at) const {
    return Lerp(uv[slice], uv[slice + 1], (at - position[slice]) / (position[slice + 1] - position[slice]));
  }
};

Insets BordersOf(const Sprite* sprite) {
  if (!sprite) return {};
  const Sprite::Borders& borders = sprite->GetBorders();
  return {borders.left, borders.top, borders.right, borders.bottom};
}

/// Borders that do not fit shrink on both axes alike, so that round corners stay round.
std::array<Cuts, 2> SliceCuts(const Sprite* sprite, const Rect& area, float scale) {
  const Insets borders = BordersOf(sprite);
  for (Axis axis : kAxes) {
    // Borders of 20 and 20 on a width of 30 bring a scale of 1 down to 0.75, so each is drawn 15
    // wide.
    if (borders.Total()[axis] > 0) scale = std::min(scale, area.Size()[axis] / borders.Total()[axis]);
  }
  const auto along = [&](Axis axis) -> Cuts {
    const float min = area.Min()[axis], max = area.Max()[axis];
    const float low = borders.Low()[axis], high = borders.High()[axis];
    const float length = sprite ? sprite->Size()[axis] : 1;
    // The scale changes only where the cuts are drawn. A sprite 100 long with borders of 20 is cut
    // at 0.2 and 0.8 of the picture at any scale. Without borders the outer slices are empty and
    // the middle one covers everything.
    return {{min, min + low * scale, max - high * scale, max}, {0, low / length, 1 - high / length, 1}};
  };
  return {along(kHorizontal), along(kVertical)};
}

/// The part of `area` between two fractions of it.
Rect PartOf(const Rect& area, Axis axis, float from, float to) {
  Vec2 min = area.Min(), max = area.Max();
  // Fractions of 0 and 1 keep the exact edges of `area`, free of rounding.
  if (from > 0) min[axis] = area.Min()[axis] + area.Size()[axis] * from;
  if (to < 1) max[axis] = area.Min()[axis] + area.Size()[axis] * to;
  return RectBetween(min, max);
}

/// Where a ray from the middle leaves the unit square, clockwise from the top.
Vec2 EdgeOfSquare(float turns) {
  const float angle = glm::radians(360 * turns);
  const Vec2 direction{std::sin(angle), std::cos(angle)};
  // Dividing by the longer component pushes the point from the circle out to the square: 0 turns
  // gives the middle of the top, (0.5, 1), and 0.125 turns the corner (1, 1).
  return 0.5f + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

void Image::Describe(Type<Image>& type) {
  type.Base<Graphic>();
  type.Property("sprite", &Image::GetSprite, &Image::SetSprite).Optional();
  type.Field("keepAspect", &Image::keepAspect);
  type.Field("borderScale", &Image::borderScale);
  type.Field("fill", &Image::fillMode);
  type.Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
  type.Field("fillReversed", &Image::fillReversed);
  type.Field("gradient", &Image::gradient);
  type.Field("gradientAxis", &Image::gradientAxis);
  type.Operation("SetSprite", &Image::SetSprite);
  type.Operation("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetSprite(Sprite* value) {
  // The sprite's size feeds `Measure()`, so the layout is due as well as the mesh.
  if (Change(sprite, Ref(value))) InvalidateLayout();
}

void Image::SetGradient(ColorCurve value) {
  gradient = std::move(value);
  InvalidateMesh();
}

std::optional<Extent> Image::Measure(Axis axis) {
  if (!sprite || sprite->IsSliced() || !keepAspect) return std::nullopt;
  const float across = GetRect().RequestedSize()[1 - axis];
  // A sprite of 200 by 100 with a requested height of 50 asks for a width of 200 * 50 / 100 = 100.
  // With no length requested across, it asks for its own 200.
  return Extent{.preferred = sprite->Size()[axis] * (across > 0 ? across / sprite->Size()[1 - axis] : 1)};
}

void Image::BuildQuads(const Rect& rect, std::vector<PaintVertex>& quads) {
  // Also keeps `MakeVertex()` from dividing by an area without size.
  if (IsEmpty(rect)) return;
  const Rect area = DrawnArea(rect);
  if (fillMode == FillMode::kRadial && fillAmount < 1) return AddFan(area, quads);

  // Colours blend evenly over a quad, so each stretch of the gradient gets quads of its own.
  const Rect shown = FilledPart(area);
  float from = 0;
  const auto addBand = [&](float to) {
    // Skips keys at 0, repeated keys and keys that lie behind the last band.
    if (to <= from) return;
    const bool runsDown = gradientAxis == kVertical;
    // A vertical gradient starts at the top while positions grow upwards: its band from 0 to 0.25
    // is the part of the area from 0.75 to 1.
    const Rect band = PartOf(area, gradientAxis, runsDown ? 1 - to : from, runsDown ? 1 - from : to);
    AddSlices(area, Intersect(shown, band), quads);
    from = to;
  };
  for (const Key<Color>& key : gradient.Keys()) addBand(Clamp01(key.time));
  // Covers what lies after the last key, which is the whole picture if there is no gradient.
  addBand(1);
}

Rect Image::DrawnArea(const Rect& rect) const {
  if (!sprite || sprite->IsSliced() || !keepAspect) return rect;
  const Vec2 ratio = rect.Size() / sprite->Size();
  // The smaller ratio fits both axes: a square sprite of 100 in a rectangle of 300 by 100 has
  // ratios 3 and 1, and is drawn 100 by 100 in the middle.
  const Vec2 half = sprite->Size() * std::min(ratio.x, ratio.y) / 2.0f;
  return RectBetween(rect.Center() - half, rect.Center() + half);
}

Rect Image::FilledPart(const Rect& area) const {
  if (fillMode != FillMode::kHorizontal && fillMode != FillMode::kVertical) return area;
  const Axis axis = fillMode == FillMode::kHorizontal ? kHorizontal : kVertical;
  // Reversed, an amount of 0.25 shows the last quarter, at the right or the top.
  return fillReversed ? PartOf(area, axis, 1 - fillAmount, 1) : PartOf(area, axis, 0, fillAmount);
}

void Image::AddSlices(const Rect& area, const Rect& shown, std::vector<PaintVertex>& quads) const {
  // Cut from the whole area, not from `shown`, so that borders keep their place however little is
  // visible.
  const auto [x, y] = SliceCuts(sprite, area, borderScale);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Vec2 min = glm::max(shown.Min(), {x.position[column], y.position[row]});
      const Vec2 max = glm::min(shown.Max(), {x.position[column + 1], y.position[row + 1]});
      // Drops slices outside `shown` and those without a size, which `UvAt()` could not divide by.
      if (min.x >= max.x || min.y >= max.y) continue;
      for (Vec2 corner : kQuadCorners) {
        const Vec2 position = glm::mix(min, max, corner);
        quads.push_back(MakeVertex(area, position, {x.UvAt(column, position.x), y.UvAt(row, position.y)}));
      }
    }
  }
}

void Image::AddFan(const Rect& area, std::vector<PaintVertex>& quads) const {
  const float sense = fillReversed ? -1 : 1;
  for (float quarter = 0; quarter < fillAmount; quarter += 0.25f) {
    const auto edge = [&](float turns) { return EdgeOfSquare(sense * std::min(quarter + turns, fillAmount)); };
    // One quad per quarter turn: the middle, the start, the corner an eighth further and the end.
    // Points past the fill amount collapse onto it: at 0.3, the second quad has its edge points at
    // 0.25, 0.3 and 0.3 turns.
    for (Vec2 uv : {Vec2(0.5f), edge(0), edge(0.125f), edge(0.25f)}) {
      quads.push_back(MakeVertex(area, area.Min() + area.Size() * uv, uv));
    }
  }
}

PaintVertex Image::MakeVertex(const Rect& area, Vec2 position, Vec2 uv) const {
  const Vec2 fraction = (position - area.Min()) / area.Size();
  const float along = gradientAxis == kVertical ? 1 - fraction.y : fraction.x;
  const Color color = gradient.IsEmpty() ? GetColor() : GetColor() * gradient.Evaluate(along);
  return {{position, 0}, uv, Color32::From(color), sprite.Get()};
}

}  // namespace engine::ui
