#include "engine/render/geometry/mesh.h"

#include <utility>

#include "engine/render/geometry/primitive.h"

namespace engine {
namespace {

std::vector<MeshVertex> SmoothVertices(std::span<const Vec3> positions, std::span<const std::uint32_t> indices) {
  Primitive shape;
  for (Vec3 position : positions) shape.Add(position, {});
  shape.indices.assign(indices.begin(), indices.end());
  shape.Smooth();

  std::vector<MeshVertex> vertices;
  for (const Primitive::Point& point : shape.points) vertices.push_back({point.position, point.normal});
  return vertices;
}

}  // namespace

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices, std::size_t shadowIndexCount)
    : vertices(std::move(vertices)), indices(std::move(indices)), shadowIndexCount(shadowIndexCount) {
  // A mesh lives as long as its model is in use, and the vectors were grown by appending: up to half of them is spare.
  this->vertices.shrink_to_fit();
  this->indices.shrink_to_fit();
  for (const MeshVertex& vertex : this->vertices) bounds.Include(vertex.position);
}

Mesh::Mesh(std::span<const Vec3> positions, std::span<const std::uint32_t> indices)
    : Mesh(SmoothVertices(positions, indices), {indices.begin(), indices.end()}, indices.size()) {}

}  // namespace engine
