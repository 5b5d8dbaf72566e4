/*
 * Turns triangles, quads and rectangles into indexed vertices in the draw list, grouped in batches
 * that belong to one layer. Every shape goes through AddPolygon, which drops what cannot show and
 * cuts the rest to the clip, and then Emit, which picks the picture's level, finds its place in
 * the atlas and bakes the current state into the vertices. Painters that share a draw list must
 * work one after another, because a layer's batches are a start and a count.
 */
#include "engine/render/paint/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/render/assets/font.h"
#include "engine/render/frame/draw_list.h"
#include "engine/render/paint/atlas.h"
#include "engine/render/view.h"

namespace engine {
namespace {

/// A convex polygon, with room for what four cuts can add to a quad.
struct Polygon {
  std::span<const PaintVertex> Corners() const { return std::span(corners).first(count); }
  void Add(const PaintVertex& corner) {
    if (count < corners.size()) corners[count++] = corner;
  }

  std::array<PaintVertex, 8> corners;
  std::size_t count = 0;
};

PaintVertex Between(PaintVertex from, const PaintVertex& to, float t) {
  from.position = Lerp(from.position, to.position, t);
  from.uv = Lerp(from.uv, to.uv, t);
  from.color = Color32::From(Lerp(from.color.ToColor(), to.color.ToColor(), t));
  return from;
}

/// The part of a polygon on the side of a line that `sign` points to.
Polygon Cut(std::span<const PaintVertex> corners, int axis, float line, float sign) {
  Polygon kept;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const PaintVertex &from = corners[i], &to = corners[(i + 1) % corners.size()];
    const float fromDepth = (from.position[axis] - line) * sign, toDepth = (to.position[axis] - line) * sign;
    if (fromDepth >= 0) kept.Add(from);
    // The strict test adds no second point for a corner that lies on the line. Depths of 3 and -1
    // cut three quarters of the way along: 3 / (3 + 1).
    if (fromDepth * toDepth < 0) kept.Add(Between(from, to, fromDepth / (fromDepth - toDepth)));
  }
  return kept;
}

Polygon Clip(std::span<const PaintVertex> corners, const Rect& clip) {
  Polygon kept = Cut(corners, 0, clip.x, 1);
  kept = Cut(kept.Corners(), 0, clip.Max().x, -1);
  kept = Cut(kept.Corners(), 1, clip.y, 1);
  return Cut(kept.Corners(), 1, clip.Max().y, -1);
}

/// How large the whole picture would be in the vertices' space, going by the part that a polygon shows.
Vec2 PictureSize(std::span<const PaintVertex> corners) {
  // Solves for the lengths that one whole step of u and of v would cover. If 10 units show u from
  // 0 to 0.5, the picture is 20 wide. A polygon without area in uv gives zero.
  const Vec3 a = corners[1].position - corners[0].position, b = corners[2].position - corners[0].position;
  const Vec2 uvA = corners[1].uv - corners[0].uv, uvB = corners[2].uv - corners[0].uv;
  const float uvArea = std::abs(uvA.x * uvB.y - uvA.y * uvB.x);
  if (uvArea < 1e-9f) return {};
  return Vec2(glm::length(a * uvB.y - b * uvA.y), glm::length(b * uvA.x - a * uvB.x)) / uvArea;
}

Color32 Grey(Color32 color) {
  // The weights add up to 100, so white stays 255, and a pure red of 200 becomes 60.
  const auto level = std::uint8_t((30 * color.r + 55 * color.g + 15 * color.b) / 100);
  return {level, level, level, color.a};
}

/// See `FlatVertex::edge`. The edge is a pixel wide, plus the softness.
Vec3 GlyphEdge(const PaintVertex& vertex, float pixelsPerEm) {
  constexpr float kFieldEm = 2 * Font::kSpread;
  const float slope = kFieldEm / (1 / std::max(pixelsPerEm, 1.0f) + 2 * vertex.softness);
  // Makes 0.5 * slope + fill one half, which centres the edge on the field's middle value: a slope
  // of 4 gives -1.5. The cap at 0 matters for slopes below 1.
  const float fill = std::min(0.5f - 0.5f * slope, 0.0f);
  return {slope, fill, std::min(fill + slope * vertex.outlineWidth / kFieldEm, 0.0f)};
}

}  // namespace

Painter::Painter(DrawList& list, PaintLayer& layer, Atlas& atlas, const View* view)
    : list(list), layer(layer), atlas(atlas), view(view) {
  layer.batches = {std::uint32_t(list.paintBatches.size())};
}

void Painter::SetState(const State& newState) {
  state = newState;
  tint = Color32::From(state.tint);
  scale = std::max(glm::length(Vec3(state.transform[0])), glm::length(Vec3(state.transform[1])));
}

void Painter::AddTriangles(std::span<const PaintVertex> vertices) {
  for (std::size_t i = 0; i + 3 <= vertices.size(); i += 3) AddPolygon(vertices.subspan(i, 3));
}

void Painter::AddQuads(std::span<const PaintVertex> vertices) {
  for (std::size_t i = 0; i + 4 <= vertices.size(); i += 4) AddPolygon(vertices.subspan(i, 4));
}

void Painter::AddRect(const Rect& rect, const Picture* picture, Color color) {
  const auto corner = [&](Vec2 uv) {
    return PaintVertex{{rect.Min() + rect.Size() * uv, 0}, uv, Color32::From(color), picture};
  };
  AddPolygon(std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

void Painter::AddCameraPicture(const Camera& camera, const Rect& rect) {
  const Vec2 pixels = rect.Size() * scale;
  if (view || camera.target != CameraTarget::kPreview || !camera.IsLive() || pixels.x < 1 || pixels.y < 1) return;
  const std::size_t indexCount = list.flatIndices.size();
  // This is the index of the entry pushed below, which is left out when the clip or the tint lets
  // nothing through.
  preview = int(list.previews.size());
  AddRect(rect, nullptr, Color::White());
  preview = -1;
  if (list.flatIndices.size() > indexCount) list.previews.push_back({&camera, pixels});
}

bool Painter::IsVisible(int objectLayer, Vec3 center, float radius) const {
  return !view || (view->Shows(objectLayer) && view->Touches({center - radius, center + radius}));
}

void Painter::AddPolygon(std::span<const PaintVertex> corners) {
  // An outline needs no check of its own, as Emit multiplies its alpha by the corner's.
  const bool isInvisible = std::ranges::all_of(corners, [](const PaintVertex& corner) { return corner.color.a == 0; });
  if (isInvisible || tint.a == 0 || scale == 0) return;

  const auto isInside = [&](const PaintVertex& corner) { return state.clip->Contains(Vec2(corner.position)); };
  if (!state.clip || std::ranges::all_of(corners, isInside)) {
    Emit(corners, corners);
  } else if (const Polygon kept = Clip(corners, *state.clip); kept.count >= 3) {
    Emit(kept.Corners(), corners);
  }
}

void Painter::Emit(std::span<const PaintVertex> corners, std::span<const PaintVertex> whole) {
  const PaintVertex& first = whole.front();
  int level = 0;
  // Pictures that are not distance fields keep a slope of 0 and carry the grey flag in the middle,
  // since greying the vertex colours does not reach the picture's own pixels.
  Vec3 edge(0, state.grey, 0);
  if (first.picture) {
    const float pixelsPerUnit = scale * (view ? view->PixelsPerUnitAt(state.transform * Vec4(first.position, 1)) : 1);
    const Vec2 pixels = PictureSize(whole) * pixelsPerUnit;
    level = first.picture->ChooseLevel(pixels, pixelsPerUnit);
    // The cast holds only while every distance field is a `Glyph`.
    if (first.picture->IsDistanceField())
      edge = GlyphEdge(first, pixels.y / static_cast<const Glyph*>(first.picture)->quad.height);
  }
  const Rect area = preview >= 0 ? Rect{0, 0, 1, 1} : atlas.Locate(first.picture, level);

  const auto base = std::uint32_t(list.flatVertices.size());
  for (const PaintVertex& corner : corners) {
    Color32 color = (corner.color * tint).Premultiplied();
    Color32 outline = (corner.outlineColor * tint * Color32{255, 255, 255, corner.color.a}).Premultiplied();
    if (corner.outlineWidth <= 0) outline = {0, 0, 0, 0};
    if (state.grey) std::tie(color, outline) = std::pair(Grey(color), Grey(outline));
    // With premultiplied colours, an alpha of 0 leaves what lies behind at full strength, so light
    // is added without a batch of its own.
    if (state.additive) color.a = outline.a = 0;
    list.flatVertices.push_back({state.transform * Vec4(corner.position, 1), float(state.onTop || !view),
                                 area.Min() + area.Size() * corner.uv, color, outline, edge});
  }

  // The count is tested first, because the last batch in the list may be another layer's, or there
  // may be none.
  if (layer.batches.count == 0 || list.paintBatches.back().preview != preview) {
    list.paintBatches.push_back({{std::uint32_t(list.flatIndices.size())}, preview});
    ++layer.batches.count;
  }
  // A fan round the first corner, which needs a convex polygon: four corners give 0 1 2 and 0 2 3.
  for (std::uint32_t i = 2; i < corners.size(); ++i) {
    list.flatIndices.insert(list.flatIndices.end(), {base, base + i - 1, base + i});
    list.paintBatches.back().indices.count += 3;
  }
}

}  // namespace engine
