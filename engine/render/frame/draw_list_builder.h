#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/render/frame/draw_list.h"
#include "engine/render/frame/mesh_queue.h"
#include "engine/render/paint/atlas.h"

namespace engine {

class Drawable;
class RenderScene;

/// Turns the world into a draw list. It needs no GPU, changes nothing in the world, and allocates nothing once its
/// buffers have grown and its pictures are in the atlas.
class DrawListBuilder {
 public:
  /// At the size of the `Screen`. The list is good until the next call.
  const DrawList& Build();

  Atlas& GetAtlas() { return atlas; }

 private:
  void Collect(RenderScene& scene);
  void AddPass(RenderScene& scene, const Camera& camera, Vec2 size);

  Atlas atlas;
  DrawList list;
  MeshQueue meshes{atlas};
  std::vector<const Camera*> cameras;
  /// Minus the depth, an identity that settles ties, and the drawable.
  std::vector<std::tuple<float, std::uint64_t, const Drawable*>> painted;
};

}  // namespace engine
