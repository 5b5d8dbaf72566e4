#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/color32.h"
#include "engine/render/light.h"
#include "engine/render/view.h"

namespace engine {

class Mesh;

/// A run of items in one of a draw list's vectors.
struct ItemRange {
  template <class T>
  std::span<const T> Of(const std::vector<T>& items) const {
    return std::span(items).subspan(first, count);
  }

  std::uint32_t first = 0, count = 0;
};

struct MeshInstance {
  /// The top three rows of the matrix from the mesh to the world.
  std::array<Vec4, 3> rows;
  Vec4 multiplier;
  /// For tinted vertices. Its alpha is 0 for an additive material.
  Color32 materialColor;
  std::uint8_t saturation, emissive, flash, shadowStrength;
};

/// Copies of one mesh: one draw call.
struct MeshBatch {
  struct Key {
    const Mesh* mesh = nullptr;
    bool isMirrored = false;
    bool isTextured = false;
    Rect textureArea{};
    Vec4 textureTransform{0};

    bool operator==(const Key&) const = default;
  };

  Key key;
  ItemRange instances;
};

/// A painted vertex as the GPU takes it. Colours are premultiplied.
struct FlatVertex {
  Vec3 position;
  /// 1 for a vertex that no model hides.
  float onTop;
  Vec2 uv;
  Color32 color, outlineColor;
  /// A glyph is covered by `distance * x + y` and its outline by `distance * x + z`. For anything else x is 0, and y is
  /// 1 to turn the picture grey.
  Vec3 edge;
};

/// One draw call of painted triangles.
struct PaintBatch {
  ItemRange indices;
  /// The preview whose picture is shown in place of the atlas; -1 for none.
  int preview = -1;
};

struct PaintLayer {
  ItemRange batches;
};

/// All that one camera draws, in the order of the members.
struct CameraPass {
  View view;
  CameraTarget target = CameraTarget::kScreen;
  Sunlight sunlight{};
  Vec3 toSun{};
  Color haze = Color::Clear();
  float hazeStart = 0, hazeEnd = 1;

  Mat4 worldToShadow{1};
  /// The longer side of the area that the shadow map covers, in world units.
  float shadowExtent = 0;
  ItemRange shadowBatches{};
  ItemRange opaqueBatches{};
  Color backgroundTop{}, backgroundBottom{};
  ItemRange blendedBatches{};
  PaintLayer paint{};
};

struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
};

/// One frame as plain data, ready for any graphics interface. It points at meshes, so it is good until the world moves
/// on.
struct DrawList {
  struct Preview {
    const Camera* camera;
    Vec2 size;
  };

  /// Keeps the memory.
  void Clear();
  DrawStats Stats() const;

  Vec2 size{1, 1};
  float renderScale = 1;

  /// The pictures that the screen's paint asked for. The first passes draw them, in this order.
  std::vector<Preview> previews;
  /// After the previews: those under the UI, then those above it.
  std::vector<CameraPass> passes;
  PaintLayer screenPaint;

  std::vector<MeshBatch> meshBatches;
  std::vector<MeshInstance> instances;
  std::vector<PaintBatch> paintBatches;
  std::vector<FlatVertex> flatVertices;
  std::vector<std::uint32_t> flatIndices;
};

}  // namespace engine
