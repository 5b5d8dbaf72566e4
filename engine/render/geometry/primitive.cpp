/*
 * Generates indexed triangle shapes centred on the origin. Most round shapes are drawn as a
 * profile of rings, each a radius, a height and a normal, which `Revolve` turns about the y axis;
 * the others place their points directly. Triangles made through `AddTriangle` are wound to agree
 * with the normals of their points, so normals must be right before triangles are added. Where a
 * crease is wanted, a position is stored more than once with different normals.
 */
#include "engine/render/geometry/primitive.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <utility>

#include "engine/core/random.h"

namespace engine {
namespace {

// The result's length is twice the triangle's area, and its direction follows the winding.
// `Smooth` relies on the first, `AddTriangle` on both.
Vec3 AreaNormal(const Primitive& shape, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vec3 origin = shape.points.at(a).position;
  return glm::cross(shape.points.at(b).position - origin, shape.points.at(c).position - origin);
}

// A zero vector is returned as it is, which avoids dividing by zero.
template <class Vector>
Vector Unit(Vector vector) {
  const float length = glm::length(vector);
  return length > 0 ? vector / length : vector;
}

}  // namespace

std::uint32_t Primitive::Add(Vec3 position, Vec3 normal) {
  points.push_back({position, Unit(normal)});
  return std::uint32_t(points.size() - 1);
}

// The order of the corners doesn't matter to callers: the triangle is turned to face the way its
// points' normals do. The points must have been added already.
void Primitive::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vec3 normal = AreaNormal(*this, a, b, c);
  const Vec3 edge = points[b].position - points[a].position, other = points[c].position - points[a].position;
  // Drops triangles without a real area. The limit grows with the squared edge length, so it works
  // alike for tiny and huge shapes. Generators depend on this, since rings at the axis and zero
  // bevels produce collapsed quads.
  if (glm::length(normal) <= 1e-5f * std::max(glm::dot(edge, edge), glm::dot(other, other))) return;
  if (glm::dot(normal, points[a].normal + points[b].normal + points[c].normal) < 0) std::swap(b, c);
  indices.insert(indices.end(), {a, b, c});
}

// The corners must go round the quad. If two neighbours coincide, one triangle is left.
void Primitive::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

// Normals are divided by the factors so that they stay perpendicular to the stretched surface. No
// factor may be zero.
void Primitive::Stretch(Vec3 factors) {
  for (Point& point : points) point = {point.position * factors, Unit(point.normal / factors)};
}

// Gives each triangle three points of its own with the triangle's normal, so 20 triangles end up
// with 60 points. The result is built aside because the loop still reads the old points.
void Primitive::Facet() {
  Primitive faceted;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 normal = AreaNormal(*this, indices[i], indices[i + 1], indices[i + 2]);
    for (std::size_t corner = i; corner < i + 3; ++corner) {
      faceted.indices.push_back(faceted.Add(points[indices[corner]].position, normal));
    }
  }
  *this = std::move(faceted);
}

// Adds up the normals of the triangles round each point, larger triangles counting for more. Only
// shared points are smoothed; separate points at one position keep their crease.
void Primitive::Smooth() {
  for (Point& point : points) point.normal = {};
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 normal = AreaNormal(*this, indices[i], indices[i + 1], indices[i + 2]);
    for (std::size_t corner = i; corner < i + 3; ++corner) points[indices[corner]].normal += normal;
  }
  for (Point& point : points) point.normal = Unit(point.normal);
}

namespace shapes {
namespace {

/// The cosine of the widest bend that is still shaded as a curve: 40 degrees.
constexpr float kSmoothBend = 0.766f;

/// A point of a profile, as radius and height.
struct Ring {
  Vec2 position;
  Vec2 normal;
};

Vec2 Direction(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

/// To the right of the way from `from` to `to`: outside a polygon that runs anticlockwise.
Vec2 EdgeNormal(Vec2 from, Vec2 to) { return Unit(Vec2(to.y - from.y, from.x - to.x)); }

// The sum is not of unit length; `Primitive::Add` normalizes it later. At a right angle the dot
// product is 0, so the edge keeps its own normal and looks sharp.
Vec2 BlendIfGentle(Vec2 normal, Vec2 neighbour) {
  return glm::dot(normal, neighbour) > kSmoothBend ? normal + neighbour : normal;
}

// Positive when `b` lies anticlockwise of `a`.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Point `ring` of a column has the index column * count + ring.
Primitive Revolve(std::span<const Ring> rings, int sides, float startDegrees, float arcDegrees) {
  Primitive shape;
  const auto count = std::uint32_t(rings.size());
  // A full turn joins its last side to the first column, while an open arc needs one more: 12
  // sides take 13 columns.
  const int columns = arcDegrees < 360 ? sides + 1 : sides;
  for (int column = 0; column < columns; ++column) {
    const Vec2 out = Direction(startDegrees + arcDegrees * float(column) / float(sides));
    for (const auto& [position, normal] : rings) {
      shape.Add({out.x * position.x, position.y, out.y * position.x}, {out.x * normal.x, normal.y, out.y * normal.x});
    }
  }
  for (int side = 0; side < sides; ++side) {
    const std::uint32_t here = side * count, next = (side + 1) % columns * count;
    for (std::uint32_t ring = 0; ring + 1 < count; ++ring) {
      shape.AddQuad(here + ring, here + ring + 1, next + ring + 1, next + ring);
    }
  }
  return shape;
}

/// A full turn with one flat side facing -z, so that four sides make an upright square.
Primitive Revolve(std::span<const Ring> rings, int sides) {
  // The first corner lies half a side past -90 degrees: four sides start at -45. Corners lie on
  // the circle, so a square made with diameter 1 has sides of about 0.71.
  return Revolve(rings, sides, 180.0f / float(sides) - 90, 360);
}

// Includes both ends, so it adds steps + 1 rings. Dividing by the radii gives the true normal of
// an ellipse, and neither radius may be zero.
void AddArc(std::vector<Ring>& rings, Vec2 center, Vec2 radii, float fromDegrees, float toDegrees, int steps) {
  for (int step = 0; step <= steps; ++step) {
    const Vec2 out = Direction(Lerp(fromDegrees, toDegrees, float(step) / float(steps)));
    rings.push_back({center + out * radii, Unit(out / radii)});
  }
}

// Round shapes are made with `size.x` as their diameter, then squeezed along z: a size of 2 by 1
// gives a factor of 0.5.
Primitive WithDepthOf(Vec3 size, Primitive shape) {
  shape.Stretch({1, 1, size.z / size.x});
  return shape;
}

// An ear is a corner that doesn't bend inwards and whose triangle holds no other remaining point.
// Points are compared by position, so duplicates of the ear's own corners don't block it.
bool IsEar(std::span<const Vec2> outline, std::span<const std::uint32_t> remaining, std::array<std::uint32_t, 3> ear) {
  const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
  return Cross(b - a, c - b) >= 0 && std::ranges::none_of(remaining, [&](std::uint32_t index) {
           const Vec2 p = outline[index];
           return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                  Cross(a - c, p - c) >= 0;
         });
}

/// Cuts an anticlockwise polygon into triangles by clipping its ears.
std::vector<std::array<std::uint32_t, 3>> Triangulate(std::span<const Vec2> outline) {
  std::vector<std::uint32_t> remaining(outline.size());
  std::iota(remaining.begin(), remaining.end(), 0);
  std::vector<std::array<std::uint32_t, 3>> triangles;
  for (std::size_t count = remaining.size(); count >= 3; --count) {
    const auto earAt = [&](std::size_t i) {
      return std::array{remaining[(i + count - 1) % count], remaining[i], remaining[(i + 1) % count]};
    };
    // If no corner qualifies, as can happen when an outline crosses itself, the last one is cut
    // anyway. Each round thus removes one point, and n points give n - 2 triangles.
    std::size_t tip = 0;
    while (tip + 1 < count && !IsEar(outline, remaining, earAt(tip))) ++tip;
    triangles.push_back(earAt(tip));
    remaining.erase(remaining.begin() + std::ptrdiff_t(tip));
  }
  return triangles;
}

// Needs at least one point. A closing point that repeats the first is dropped, as it would make an
// edge without length.
std::vector<Vec2> Anticlockwise(std::span<const Vec2> outline) {
  std::vector<Vec2> points(outline.begin(), outline.end());
  if (points.front() == points.back()) points.pop_back();
  // Twice the signed area. The square (0,0), (0,1), (1,1), (1,0) sums to -2, so it runs clockwise
  // and is reversed.
  float area = 0;
  for (std::size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
  if (area < 0) std::ranges::reverse(points);
  return points;
}

Primitive Icosahedron() {
  Primitive shape;
  constexpr float kGolden = 1.618034f;
  for (float a : {-1.0f, 1.0f}) {
    for (float b : {-kGolden, kGolden}) {
      for (Vec3 corner : {Vec3(0, a, b), Vec3(a, b, 0), Vec3(b, 0, a)}) shape.Add(Unit(corner), corner);
    }
  }
  const auto adjacent = [&](std::uint32_t a, std::uint32_t b) {
    // Neighbouring corners have a dot product of about 0.447 and other pairs a negative one, so
    // 0.4 separates them. Testing each trio once finds the 20 faces.
    return glm::dot(shape.points[a].normal, shape.points[b].normal) > 0.4f;
  };
  for (std::uint32_t a = 0; a < 12; ++a) {
    for (std::uint32_t b = 0; b < a; ++b) {
      for (std::uint32_t c = 0; c < b; ++c) {
        if (adjacent(a, b) && adjacent(b, c) && adjacent(a, c)) shape.AddTriangle(a, b, c);
      }
    }
  }
  return shape;
}

/// Splits each triangle of a unit sphere in four.
void Subdivide(Primitive& shape) {
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> middles;
  const auto middle = [&](std::uint32_t a, std::uint32_t b) {
    // The ordered pair makes both triangles at an edge share one middle point. Otherwise the
    // surface would come apart when `Rock` moves its points.
    const auto [entry, isNew] = middles.try_emplace(std::minmax(a, b));
    const Vec3 position = Unit(shape.points[a].position + shape.points[b].position);
    if (isNew) entry->second = shape.Add(position, position);
    return entry->second;
  };
  const std::vector<std::uint32_t> coarse = std::exchange(shape.indices, {});
  for (std::size_t i = 0; i < coarse.size(); i += 3) {
    const std::uint32_t a = coarse[i], b = coarse[i + 1], c = coarse[i + 2];
    const std::uint32_t ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
    // One triangle at each corner and one in the middle, all wound like the original, so they need
    // no check. Points grow from 12 to 42 to 162.
    shape.indices.insert(shape.indices.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
  }
}

}  // namespace

Primitive Box(Vec3 size, float bevel, Vec2 taper) {
  const Vec3 half = size * 0.5f;
  // A bevel of half the smallest side already closes the faces along it; more would turn them
  // inside out.
  bevel = std::min({bevel, half.x, half.y, half.z});
  Primitive shape;
  // Each corner has one point for each of its three faces, at corner * 3 + axis.
  for (int corner = 0; corner < 8; ++corner) {
    // Bits 0, 1 and 2 of the corner number choose the side on x, y and z.
    const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
    for (int axis = 0; axis < 3; ++axis) {
      Vec3 position = sign * (half - bevel), normal(0);
      position[axis] = sign[axis] * half[axis];
      normal[axis] = sign[axis];
      // Tilts the side walls to match the taper: for a unit cube with a taper of 0.5, a wall moves
      // in by 0.25 over a height of 1, so its normal is (1, 0.25) before scaling.
      if (axis != 1) normal.y = (1 - taper[axis / 2]) * half[axis] / size.y;
      // Runs from 1 at the bottom to `taper` at the top.
      const Vec2 narrowing = Lerp(Vec2(1), taper, position.y / size.y + 0.5f);
      shape.Add(position * Vec3(narrowing.x, 1, narrowing.y), normal);
    }
  }
  for (int corner = 0; corner < 8; ++corner) {
    // One triangle for each cut corner, then faces and edge strips. Testing for clear bits lets
    // just one corner start each, giving 6 faces and 12 strips. With no bevel, triangles and
    // strips collapse and are dropped.
    shape.AddTriangle(corner * 3, corner * 3 + 1, corner * 3 + 2);
    for (int axis = 0; axis < 3; ++axis) {
      const int second = (axis + 1) % 3, third = (axis + 2) % 3;
      const auto point = [&](int flips, int face) { return std::uint32_t((corner | flips) * 3 + face); };
      const int along = 1 << axis, u = 1 << second, v = 1 << third;
      if (!(corner & (u | v))) shape.AddQuad(point(0, axis), point(u, axis), point(u | v, axis), point(v, axis));
      if (!(corner & along))
        shape.AddQuad(point(0, second), point(along, second), point(along, third), point(0, third));
    }
  }
  return shape;
}

Primitive Cylinder(Vec3 size, float bevel, float taper, int sides) {
  const Vec2 foot(size.x / 2, -size.y / 2), head(foot.x * taper, size.y / 2);
  const Vec2 out = EdgeNormal(foot, head), rise = Unit(head - foot), down(0, -1), up(0, 1);
  // Limits each bevel to its own radius and half the height. A cone's top radius of 0 therefore
  // has no bevel.
  const float low = std::min({bevel, foot.x, head.y}), high = std::min({bevel, head.x, head.y});
  // The profile runs up from the axis at the bottom to the axis at the top. Caps and wall have
  // separate rings, so the edge stays sharp without a bevel, and with one the strip between them
  // shades from one normal to the other.
  const Ring rings[] = {{{0, foot.y}, down},       {{foot.x - low, foot.y}, down}, {foot + rise * low, out},
                        {head - rise * high, out}, {{head.x - high, head.y}, up},  {{0, head.y}, up}};
  return WithDepthOf(size, Revolve(rings, sides));
}

Primitive Sphere(Vec3 size, int sides) {
  std::vector<Ring> rings;
  // Half as many steps from pole to pole as sides around: 12 sides give 6 steps, or 7 rings.
  AddArc(rings, {}, Vec2(size) * 0.5f, -90, 90, std::max(2, sides / 2));
  return WithDepthOf(size, Revolve(rings, sides));
}

Primitive Dome(Vec3 size, int sides) {
  const float base = -size.y / 2;
  // A flat base, facing down. The arc begins again at the rim with an outward normal, which keeps
  // that edge sharp.
  std::vector<Ring> rings{{{0, base}, {0, -1}}, {{size.x / 2, base}, {0, -1}}};
  AddArc(rings, {0, base}, {size.x / 2, size.y}, 0, 90, std::max(2, sides / 4));
  return WithDepthOf(size, Revolve(rings, sides));
}

Primitive Capsule(Vec3 size, int sides) {
  // A size of 1 by 3 gives round caps of 0.5 about heights of -1 and 1, and the gap between the
  // arcs becomes the wall. If it is wider than tall, both centres meet at 0 and it becomes an
  // ellipsoid.
  const Vec2 cap(size.x / 2, std::min(size.x, size.y) / 2), center(0, size.y / 2 - cap.y);
  const int steps = std::max(2, (sides + 2) / 4);
  std::vector<Ring> rings;
  AddArc(rings, -center, cap, -90, 0, steps);
  AddArc(rings, center, cap, 0, 90, steps);
  return WithDepthOf(size, Revolve(rings, sides));
}

Primitive Torus(Vec3 size, int sides, int tubeSides, float arcDegrees) {
  // At a quarter of the width the hole just closes, so the tube gets no thicker.
  const float tube = std::min(size.y / 2, size.x / 4);
  std::vector<Ring> rings;
  AddArc(rings, {size.x / 2 - tube, 0}, {tube, size.y / 2}, 0, 360, tubeSides);
  Primitive shape = Revolve(rings, sides, 0, arcDegrees);
  if (arcDegrees < 360) {
    // An open arc gets a flat cap at each end, with its own points, facing away from the tube.
    for (const auto& [degrees, facing] : {std::pair(0.0f, -90.0f), std::pair(arcDegrees, 90.0f)}) {
      const Vec2 out = Direction(degrees), normal = Direction(degrees + facing);
      const auto first = std::uint32_t(shape.points.size());
      for (const Ring& ring : rings) {
        shape.Add({out.x * ring.position.x, ring.position.y, out.y * ring.position.x}, {normal.x, 0, normal.y});
      }
      // The last ring repeats the first, at 360 and 0 degrees, so the fan stops before it: 6 tube
      // sides give 4 triangles.
      for (int i = 1; i + 1 < tubeSides; ++i) shape.AddTriangle(first, first + i, first + i + 1);
    }
  }
  return WithDepthOf(size, std::move(shape));
}

Primitive Extrusion(std::span<const Vec2> outline, float depth, float bevel) {
  const std::vector<Vec2> points = Anticlockwise(outline);
  const auto count = std::uint32_t(points.size());
  const auto normalAfter = [&](std::uint32_t i) { return EdgeNormal(points[i % count], points[(i + 1) % count]); };
  bevel = std::min(bevel, depth / 2);
  const float face = depth / 2, wall = face - bevel;

  // Point 2i is corner i of the front face, and 2i + 1 that of the back.
  Primitive shape;
  for (std::uint32_t i = 0; i < count; ++i) {
    const Vec2 before = normalAfter(i + count - 1), after = normalAfter(i);
    // Moves the corner in so that both adjoining edges retreat by `bevel`: at a right angle the
    // divisor is 1 and the point shifts by `bevel` along each normal. The floor of 0.25 limits the
    // shift at very sharp corners.
    const Vec2 inset = points[i] - (before + after) * bevel / std::max(0.25f, 1 + glm::dot(before, after));
    shape.Add({inset, -face}, -kForward);
    shape.Add({inset, face}, kForward);
  }
  for (const auto& [a, b, c] : Triangulate(points)) {
    // The triangles come from the outline before the inset, whose corners have the same numbers.
    // `AddTriangle` turns them the right way for each face.
    for (std::uint32_t back : {0, 1}) shape.AddTriangle(2 * a + back, 2 * b + back, 2 * c + back);
  }
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t next = (i + 1) % count;
    const Vec3 fromNormal(BlendIfGentle(normalAfter(i), normalAfter(i + count - 1)), 0);
    const Vec3 toNormal(BlendIfGentle(normalAfter(i), normalAfter(next)), 0);
    // Each wall has four points of its own, so sharp corners stay creased while gentle bends share
    // a blended normal.
    const std::uint32_t a = shape.Add({points[i], -wall}, fromNormal), b = shape.Add({points[next], -wall}, toNormal);
    const std::uint32_t c = shape.Add({points[next], wall}, toNormal), d = shape.Add({points[i], wall}, fromNormal);
    shape.AddQuad(a, b, c, d);
    shape.AddQuad(2 * i, 2 * next, b, a);
    shape.AddQuad(2 * i + 1, 2 * next + 1, c, d);
  }
  return shape;
}

// The profile should run upwards for normals to point away from the axis, since they lie to the
// right of its direction.
Primitive Lathe(std::span<const Vec2> profile, int sides) {
  std::vector<Ring> rings;
  for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
    const Vec2 normal = EdgeNormal(profile[i], profile[i + 1]);
    const Vec2 before = i > 0 ? EdgeNormal(profile[i - 1], profile[i]) : normal;
    const Vec2 after = i + 2 < profile.size() ? EdgeNormal(profile[i + 1], profile[i + 2]) : normal;
    // At a sharp bend the point is stored again with this edge's normal; at a gentle one the ring
    // from the previous edge serves both. Three points thus give 3 or 4 rings.
    if (i == 0 || glm::dot(normal, before) <= kSmoothBend) rings.push_back({profile[i], normal});
    rings.push_back({profile[i + 1], BlendIfGentle(normal, after)});
  }
  return Revolve(rings, sides);
}

Primitive Rock(Vec3 size, float roughness, int detail, std::uint32_t seed) {
  Primitive shape = Icosahedron();
  for (int level = 0; level < detail; ++level) Subdivide(shape);
  RandomGenerator chance(seed);
  // A random turn keeps the regular starting solid from showing the same way up in each rock.
  const Quat turn = FromEuler({chance.Range(0.0f, 360.0f), chance.Range(0.0f, 360.0f), 0});
  for (Primitive::Point& point : shape.points) {
    // With a roughness of 0.25 the radius varies between 0.825 and 1.075 times the plain one, so a
    // rock can slightly exceed its size.
    point.position = turn * point.position * size * 0.5f * (1 + roughness * chance.Range(-0.7f, 0.3f));
  }
  // Moving the points has made the sphere's normals wrong.
  shape.Smooth();
  return shape;
}

Primitive Plane(Vec3 size) {
  Primitive shape;
  // Lies flat, so `size.y` has no effect, and faces only upwards.
  for (Vec3 corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)})
    shape.Add(corner * size * 0.5f, kUp);
  shape.AddQuad(0, 1, 2, 3);
  return shape;
}

Primitive Disc(Vec3 size, float hole, int sides) {
  // `hole` is a share of the radius. At 0 the inner ring shrinks to the centre and each side keeps
  // one triangle.
  const Ring rings[] = {{{size.x / 2, 0}, {0, 1}}, {{size.x / 2 * hole, 0}, {0, 1}}};
  return WithDepthOf(size, Revolve(rings, sides));
}

}  // namespace shapes
}  // namespace engine
