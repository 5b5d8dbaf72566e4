#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/ref.h"
#include "engine/render/color32.h"

namespace engine {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Color32 color{};
  /// Each from 0 to 255. `tinted` is how much of the material's colour the vertex takes.
  std::uint8_t tinted = 255, emissive = 0, gloss = 0, padding = 0;
};

/// Triangles that never change. Renderers that share one are drawn in one batch.
/// The front of a triangle is the side from which its corners run clockwise.
class Mesh final : public Tracked {
 public:
  /// The first `shadowIndexCount` indices cast shadows.
  Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices, std::size_t shadowIndexCount);
  /// A mesh in the material's colour, with normals worked out from the triangles.
  Mesh(std::span<const Vec3> positions, std::span<const std::uint32_t> indices);

  std::span<const MeshVertex> Vertices() const { return vertices; }
  std::span<const std::uint32_t> Indices() const { return indices; }
  std::size_t ShadowIndexCount() const { return shadowIndexCount; }
  const Bounds& GetBounds() const { return bounds; }

 private:
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::size_t shadowIndexCount;
  Bounds bounds;
};

}  // namespace engine
