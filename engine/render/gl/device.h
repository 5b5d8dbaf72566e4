#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_map>

#include "engine/core/ref.h"
#include "engine/render/bitmap.h"
#include "engine/render/frame/draw_list.h"
#include "engine/render/gl/resources.h"

namespace engine {
class Atlas;
}

namespace engine::gl {

/// Draws draw lists with OpenGL ES 3.0, into a surface of its own.
class Device {
 public:
  Device();

  void Draw(const DrawList& list, Atlas& atlas);
  /// The last frame.
  const Surface& Output() const { return *output; }
  /// See `Renderer::LowerQuality`.
  void LowerQuality();

 private:
  struct Quality {
    int samples, shadowSide, shadowTaps;
  };
  /// The best first. Without a GPU, each costs about two thirds of the one before.
  static constexpr std::array<Quality, 3> kQualities{{{4, 1536, 4}, {0, 1536, 4}, {0, 1024, 1}}};
  struct MeshBuffers {
    explicit MeshBuffers(const Mesh& mesh);

    Lifetime lifetime;
    VertexArray layout;
    Buffer vertices, indices;
  };
  /// Where the 3D picture of the screen or of a preview is made.
  struct Stage {
    Stage(Vec2i size, int samples) : multisampled(size, samples), surface(size) {}

    MultisampledSurface multisampled;
    Surface surface;
  };

  void Upload(const DrawList& list, Atlas& atlas);
  const Stage& Fit(std::optional<Stage>& stage, Vec2i size) const;
  void MakeShadowMap();
  void DrawPreviews(const DrawList& list);
  void DrawScene(const DrawList& list, std::span<const CameraPass> passes);
  template <class Target>
  void DrawPass(const DrawList& list, const CameraPass& pass, const Target& target);
  void DrawShadows(const DrawList& list, const CameraPass& pass);
  void DrawLit(const DrawList& list, const CameraPass& pass, ItemRange batches, bool isBlended);
  const Program& UseLit(const CameraPass& pass, bool isTextured, bool isBlended);
  void DrawBatch(const MeshBatch& batch, std::size_t indexCount);
  void DrawSky(const CameraPass& pass);
  void DrawPaint(const DrawList& list, const PaintLayer& layer, const Mat4& toClip);

  const Quality* quality = &kQualities.front();
  std::array<std::optional<Program>, 8> litPrograms;
  Program shadowProgram{kShadowShader}, skyProgram{kSkyShader}, paintProgram{kPaintShader};

  std::unordered_map<std::uint64_t, MeshBuffers> meshes;
  Buffer instances, flatVertices, flatIndices;
  VertexArray flatLayout, emptyLayout;
  std::optional<Texture> atlasTexture;
  int atlasSide = 0;

  std::optional<ShadowMap> shadowMap;
  std::optional<Stage> sceneStage;
  std::deque<std::optional<Stage>> previewStages;
  std::optional<Surface> output;
};

}  // namespace engine::gl
