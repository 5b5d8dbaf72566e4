/*
 * Empties a frame's buffers and counts what they would draw. Mesh batches are reached through the
 * ranges of each pass, while paint batches are counted straight from their shared vector.
 */
#include "engine/render/frame/draw_list.h"

#include "engine/render/geometry/mesh.h"

namespace engine {

void DrawList::Clear() {
  previews.clear();
  passes.clear();
  screenPaint = {};
  meshBatches.clear();
  instances.clear();
  paintBatches.clear();
  flatVertices.clear();
  flatIndices.clear();
}

DrawStats DrawList::Stats() const {
  DrawStats stats;
  // One call per batch, however many instances: 36 indices times 10 instances is one call and 120
  // triangles.
  const auto count = [&](std::size_t indices) {
    ++stats.drawCalls;
    stats.triangles += int(indices / 3);
  };
  for (const CameraPass& pass : passes) {
    for (const MeshBatch& batch : pass.shadowBatches.Of(meshBatches))
      count(batch.key.mesh->ShadowIndexCount() * batch.instances.count);
    for (const ItemRange& range : {pass.opaqueBatches, pass.blendedBatches}) {
      for (const MeshBatch& batch : range.Of(meshBatches))
        count(batch.key.mesh->Indices().size() * batch.instances.count);
    }
    // A background of two equal colours adds no draw call; otherwise it counts as one triangle.
    if (pass.backgroundTop != pass.backgroundBottom) count(3);
  }
  for (const PaintBatch& batch : paintBatches) count(batch.indices.count);
  return stats;
}

}  // namespace engine
