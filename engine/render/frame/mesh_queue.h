#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/render/assets/material.h"
#include "engine/render/frame/draw_list.h"

namespace engine {

class Atlas;

/// Collects the meshes of one camera, drops those out of sight and sorts the rest into batches.
class MeshQueue {
 public:
  struct Look {
    Surface surface{};
    Color color{};
    float flash = 0;
    bool castsShadow = true;
    bool receivesShadow = true;
  };

  explicit MeshQueue(Atlas& atlas) : atlas(atlas) {}

  void Begin(CameraPass& pass);
  void Add(const Mesh& mesh, const Mat4& transform, const Look& look);
  /// Gives the pass its batches and the frame of its shadow map.
  void End(DrawList& list);

 private:
  struct Item {
    MeshBatch::Key key;
    MeshInstance instance;
    Bounds bounds;
    bool isVisible, isBlended, castsShadow;
  };
  /// An item's place in a sorting.
  struct Rank {
    float first;
    std::uint64_t second;
    std::uint32_t item;

    auto operator<=>(const Rank&) const = default;
  };

  void AddShadows(DrawList& list);
  /// Sorts `ranks` and appends their items to the list.
  ItemRange Flush(DrawList& list);
  Rank RankByMesh(std::uint32_t item) const;

  Atlas& atlas;
  CameraPass* pass = nullptr;
  std::vector<Item> items;
  std::vector<Rank> ranks;
  Bounds receivers;
};

}  // namespace engine
