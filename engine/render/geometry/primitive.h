#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// The uncoloured surface of one primitive.
struct Primitive {
  struct Point {
    Vec3 position;
    Vec3 normal;
  };

  std::uint32_t Add(Vec3 position, Vec3 normal);
  /// Winds the triangle to face the way its corners' normals do, and drops one without area.
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

  void Stretch(Vec3 factors);
  /// Gives every triangle corners and a normal of its own.
  void Facet();
  /// Gives every point the mean normal of its triangles.
  void Smooth();

  std::vector<Point> points;
  std::vector<std::uint32_t> indices;
};

/// The primitives of docs/art.md, centred on the origin and standing along y. A bevel blends the normals of the faces
/// on either side of it, which looks rounded at the price of a chamfer.
namespace shapes {

Primitive Box(Vec3 size, float bevel, Vec2 taper);
Primitive Cylinder(Vec3 size, float bevel, float taper, int sides);
Primitive Sphere(Vec3 size, int sides);
Primitive Dome(Vec3 size, int sides);
Primitive Capsule(Vec3 size, int sides);
Primitive Torus(Vec3 size, int sides, int tubeSides, float arcDegrees);
/// `outline` is a simple polygon in the xy plane.
Primitive Extrusion(std::span<const Vec2> outline, float depth, float bevel);
/// `profile` holds radius and height, from the bottom to the top.
Primitive Lathe(std::span<const Vec2> profile, int sides);
Primitive Rock(Vec3 size, float roughness, int detail, std::uint32_t seed);
Primitive Plane(Vec3 size);
Primitive Disc(Vec3 size, float hole, int sides);

}  // namespace shapes
}  // namespace engine
