/*
 * Turns a draw list into one finished picture in `output`. `Draw` uploads the atlas and geometry
 * first, then renders previews, the scene, the screen's paint and last the passes above the UI.
 * Previews precede the rest because paint batches sample their surfaces. The steps share GL state:
 * texture unit 0 is the active one, the shadow map stays on its own unit, and a step that leaves
 * another framebuffer, blend mode or winding behind relies on the next to set what it needs.
 */
#include "engine/render/gl/device.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <glm/ext/matrix_clip_space.hpp>
#include <string_view>

#include "engine/render/geometry/mesh.h"
#include "engine/render/paint/atlas.h"

namespace engine::gl {
namespace {

constexpr int kShadowUnit = 1;
/// A preview's surface grows in steps, so that a popup that scales in does not make a new one every frame.
constexpr float kPreviewStep = 64;
// Applied after rounding up to a step, so a side of 3000 first becomes 3008 and then 2048.
constexpr float kLargestPreview = 2048;

template <class Item>
void PointAttribute(GLuint location, int components, GLenum type, std::size_t offset, GLuint divisor = 0) {
  // The pointer is recorded in the bound vertex array and refers to the buffer bound to
  // `GL_ARRAY_BUFFER` now, so both must be bound first. Types other than float are normalised: a
  // byte of 255 reaches the shader as 1.0.
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(Item),
                        reinterpret_cast<const void*>(offset));
  glVertexAttribDivisor(location, divisor);
}

bool IsSoftware() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

Vec3 Rgb(const Color& color) { return {color.r, color.g, color.b}; }
// Colour (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0, 0.5), the form the blend function
// expects.
Vec4 Premultiplied(const Color& color) { return Vec4(Rgb(color), 1) * color.a; }

void Clear(const Color& color) {
  const Vec4 channels = Premultiplied(color);
  glClearBufferfv(GL_COLOR, 0, &channels.x);
}

void SetBlending(bool isOn) {
  (isOn ? glEnable : glDisable)(GL_BLEND);
  // Blended surfaces are still tested against depth but do not write it, so they cannot hide one
  // another. The mask also governs depth clears, which therefore need blending off.
  glDepthMask(!isOn);
}

/// From a vertex's x and z to the material's texture.
Vec4 PlanarMapping(const MeshBatch::Key& key) {
  const Bounds& bounds = key.mesh->GetBounds();
  // The lower limit avoids a division by zero for a mesh without extent in x or z. With x from -2
  // to 2, a scale of 1 and no offset, this gives 0.25 and then an offset of 0.5, so x runs from 0
  // to 1 in the texture.
  const Vec2 scale = Vec2(key.textureTransform) / glm::max(Vec2(bounds.Size().x, bounds.Size().z), 1e-6f);
  return {scale, Vec2(key.textureTransform.z, key.textureTransform.w) - Vec2(bounds.min.x, bounds.min.z) * scale};
}

}  // namespace

Device::MeshBuffers::MeshBuffers(const Mesh& mesh) : lifetime(mesh.GetLifetime()) {
  // Bound first because the index buffer's binding is stored in the vertex array. `DrawBatch` then
  // needs to bind only the layout to get both indices and vertex attributes.
  glBindVertexArray(layout);
  Fill(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.Indices(), GL_STATIC_DRAW);
  Fill(GL_ARRAY_BUFFER, vertices, mesh.Vertices(), GL_STATIC_DRAW);
  PointAttribute<MeshVertex>(0, 3, GL_FLOAT, offsetof(MeshVertex, position));
  PointAttribute<MeshVertex>(1, 3, GL_FLOAT, offsetof(MeshVertex, normal));
  PointAttribute<MeshVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color));
  PointAttribute<MeshVertex>(3, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, tinted));
}

Device::Device() {
  glBindVertexArray(flatLayout);
  // The buffer has no data yet. The attributes refer to the buffer object, so they stay valid when
  // `Upload` refills it each frame.
  glBindBuffer(GL_ARRAY_BUFFER, flatVertices);
  PointAttribute<FlatVertex>(0, 4, GL_FLOAT, offsetof(FlatVertex, position));
  PointAttribute<FlatVertex>(1, 2, GL_FLOAT, offsetof(FlatVertex, uv));
  PointAttribute<FlatVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(FlatVertex, color));
  PointAttribute<FlatVertex>(3, 4, GL_UNSIGNED_BYTE, offsetof(FlatVertex, outlineColor));
  PointAttribute<FlatVertex>(4, 3, GL_FLOAT, offsetof(FlatVertex, edge));

  MakeShadowMap();
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // The sky is drawn at depth 1, equal to the cleared depth, and a strict comparison would reject
  // it.
  glDepthFunc(GL_LEQUAL);
  // Takes effect only while `DrawShadows` enables the offset. It pushes casters away from the
  // light, so that surfaces do not shadow themselves.
  glPolygonOffset(2, 4);
  glDisable(GL_DITHER);
}

void Device::MakeShadowMap() {
  // Replacing the map deletes the old texture and its binding, so the new one must be bound to the
  // shadow unit again. Unit 0 is made active afterwards because the other texture calls assume it.
  shadowMap.emplace(quality->shadowSide);
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadowMap->depth);
  glActiveTexture(GL_TEXTURE0);
}

void Device::LowerQuality() {
  // The first test keeps the pointer inside `kQualities`. On a GPU the quality stays as it is.
  if (quality == &kQualities.back() || !IsSoftware()) return;
  ++quality;
  MakeShadowMap();
  // Lit programs have the number of shadow taps compiled in, and stages have their sample count
  // fixed when made. Both are dropped here and made again on next use.
  for (std::optional<Program>& program : litPrograms) program.reset();
  sceneStage.reset();
  previewStages.clear();
}

void Device::Draw(const DrawList& list, Atlas& atlas) {
  Upload(list, atlas);
  if (!output || output->Size() != Vec2i(list.size)) output.emplace(Vec2i(list.size));
  DrawPreviews(list);

  // The first passes belong to the previews, one each, in the same order. With 2 previews and 5
  // passes, the scene starts at pass 2.
  const std::span passes = std::span(list.passes).subspan(list.previews.size());
  // Everything from the first `kAboveUi` pass on is drawn after the paint, so those passes must
  // come last in the list. Without one, this is the end and the later loop does nothing.
  const auto aboveUi = std::ranges::find(passes, CameraTarget::kAboveUi, &CameraPass::target);
  DrawScene(list, {passes.begin(), aboveUi});

  // `DrawScene` can leave different framebuffers bound for reading and drawing, and a viewport of
  // another size.
  output->Bind();
  glDisable(GL_DEPTH_TEST);
  DrawPaint(list, list.screenPaint, glm::ortho(0.0f, list.size.x, 0.0f, list.size.y));
  for (const CameraPass& pass : std::span(aboveUi, passes.end())) DrawPass(list, pass, *output);

  // Frees the buffers of meshes that are gone. The map is keyed by lifetime id, so a mesh that
  // lives keeps its buffers between frames.
  std::erase_if(meshes, [](const auto& entry) { return !entry.second.lifetime.IsAlive(); });
}

void Device::Upload(const DrawList& list, Atlas& atlas) {
  if (atlasSide != atlas.Side()) {
    atlasSide = atlas.Side();
    // Storage from `glTexStorage2D` cannot be resized, so a new side needs a new texture.
    Allocate(atlasTexture.emplace(), GL_RGBA8, Vec2i(atlasSide));
  }
  glBindTexture(GL_TEXTURE_2D, *atlasTexture);
  for (const auto& [corner, bitmap] : atlas.PendingUploads()) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.Size().x, bitmap.Size().y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.Data());
  }
  atlas.PendingUploads().clear();

  // Must precede the index upload: binding an index buffer alters the bound vertex array, which
  // could otherwise be that of the last mesh drawn.
  glBindVertexArray(flatLayout);
  Fill(GL_ELEMENT_ARRAY_BUFFER, flatIndices, list.flatIndices, GL_STREAM_DRAW);
  Fill(GL_ARRAY_BUFFER, flatVertices, list.flatVertices, GL_STREAM_DRAW);
  Fill(GL_ARRAY_BUFFER, instances, list.instances, GL_STREAM_DRAW);
}

const Device::Stage& Device::Fit(std::optional<Stage>& stage, Vec2i size) const {
  // Only the size is compared. A change of sample count takes effect because `LowerQuality`
  // empties the stages.
  if (!stage || stage->surface.Size() != size) stage.emplace(size, quality->samples);
  return *stage;
}

void Device::DrawPreviews(const DrawList& list) {
  // Only grows, so stages are reused when previews come back. A deque can grow at its end without
  // moving the stages, which own GL objects and cannot be copied.
  if (previewStages.size() < list.previews.size()) previewStages.resize(list.previews.size());
  for (std::size_t i = 0; i < list.previews.size(); ++i) {
    // A preview of 100 by 30 gets a surface of 128 by 64.
    const Vec2 size = glm::min(glm::ceil(list.previews[i].size / kPreviewStep) * kPreviewStep, kLargestPreview);
    const Stage& stage = Fit(previewStages[i], Vec2i(size));
    DrawPass(list, list.passes[i], stage.multisampled);
    stage.multisampled.ResolveTo(stage.surface);
  }
}

void Device::DrawScene(const DrawList& list, std::span<const CameraPass> passes) {
  if (passes.empty()) {
    output->Bind();
    Clear(Color::Black());
    return;
  }
  // At least one pixel each way, however small the render scale.
  const Stage& stage = Fit(sceneStage, glm::max(Vec2i(list.size * list.renderScale), 1));
  // `DrawPass` clears colour only for screen and preview targets. Without this, another first pass
  // would be drawn over the last frame's picture.
  if (passes.front().target != CameraTarget::kScreen) {
    stage.multisampled.Bind();
    Clear(Color::Black());
  }
  for (const CameraPass& pass : passes) DrawPass(list, pass, stage.multisampled);

  // OpenGL ES resolves samples only between areas of equal size. A 1920 by 1080 output at scale
  // 0.5 is thus resolved at 960 by 540 first and then stretched.
  const bool isScaled = stage.surface.Size() != output->Size();
  stage.multisampled.ResolveTo(isScaled ? stage.surface : *output);
  if (isScaled) stage.surface.CopyTo(output->framebuffer, output->Size());
}

template <class Target>
void Device::DrawPass(const DrawList& list, const CameraPass& pass, const Target& target) {
  // Turns depth writes back on, without which neither the shadow map's depth nor the target's
  // would be cleared.
  SetBlending(false);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  // Comes before the target is bound, since it binds the shadow map's framebuffer and viewport.
  if (pass.shadowBatches.count > 0) DrawShadows(list, pass);

  target.Bind();
  glClear(GL_DEPTH_BUFFER_BIT);
  if (pass.target == CameraTarget::kScreen || pass.target == CameraTarget::kPreview) Clear(pass.backgroundTop);
  // Paint of an earlier pass may have left a preview's texture on this unit.
  glBindTexture(GL_TEXTURE_2D, *atlasTexture);
  DrawLit(list, pass, pass.opaqueBatches, false);
  // After the opaque batches, so that the depth test skips the pixels they cover, and before the
  // blended ones, which need it behind them. With equal colours there is no gradient to draw.
  if (pass.backgroundTop != pass.backgroundBottom) DrawSky(pass);
  SetBlending(true);
  DrawLit(list, pass, pass.blendedBatches, true);
  DrawPaint(list, pass.paint, pass.view.worldToClip);
}

void Device::DrawShadows(const DrawList& list, const CameraPass& pass) {
  shadowMap->Begin();
  shadowProgram.Use();
  shadowProgram.Set("worldToClip", pass.worldToShadow);
  // Enabled only after `Begin` has cleared the map, so that the clear reaches the rim but the
  // casters do not.
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_POLYGON_OFFSET_FILL);
  for (const MeshBatch& batch : pass.shadowBatches.Of(list.meshBatches))
    DrawBatch(batch, batch.key.mesh->ShadowIndexCount());
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_SCISSOR_TEST);
}

void Device::DrawLit(const DrawList& list, const CameraPass& pass, ItemRange batches, bool isBlended) {
  const Program* program = nullptr;
  bool isTextured = false;
  for (const MeshBatch& batch : batches.Of(list.meshBatches)) {
    // Switches programs only where texturing changes between neighbouring batches, as `UseLit`
    // sets all the uniforms of the pass again.
    if (!program || isTextured != batch.key.isTextured) {
      isTextured = batch.key.isTextured;
      program = &UseLit(pass, isTextured, isBlended);
    }
    if (isTextured) {
      program->Set("textureArea", Vec4(batch.key.textureArea.Min(), batch.key.textureArea.Size()));
      program->Set("planarMapping", PlanarMapping(batch.key));
    }
    DrawBatch(batch, batch.key.mesh->Indices().size());
  }
}

const Program& Device::UseLit(const CameraPass& pass, bool isTextured, bool isBlended) {
  const bool isShadowed = pass.shadowBatches.count > 0;
  // One slot for each combination of switches: textured and shadowed but not blended is 1 + 4 = 5.
  // A slot is compiled when first needed.
  std::optional<Program>& program = litPrograms[isTextured | isBlended << 1 | isShadowed << 2];
  if (!program) {
    program.emplace(kLitShader, fmt::format("#define TEXTURED {:d}\n#define BLENDED {:d}\n#define SHADOW_TAPS {}",
                                            isTextured, isBlended, isShadowed ? quality->shadowTaps : 0));
  }
  const View& view = pass.view;
  const float texel = 1 / float(shadowMap->Side());
  // A plane whose dot product with a world point is its distance along the view, less `hazeStart`.
  // Divided by the haze's length below, with haze from 50 to 150, a point 100 ahead gives 0.5.
  const Vec4 beyondHazeStart(view.forward, -glm::dot(view.position, view.forward) - pass.hazeStart);

  program->Use();
  program->Set("worldToClip", view.worldToClip);
  program->Set("toSun", pass.toSun);
  program->Set("halfway", Normalized(pass.toSun - view.forward));
  program->Set("sunColor", Rgb(pass.sunlight.color) * pass.sunlight.intensity);
  program->Set("ambientSky", Rgb(pass.sunlight.ambientSky));
  program->Set("ambientGround", Rgb(pass.sunlight.ambientGround));
  program->Set("hazePlane", beyondHazeStart / std::max(pass.hazeEnd - pass.hazeStart, 1e-3f));
  program->Set("hazeColor", Vec4(Rgb(pass.haze), pass.haze.a));
  program->Set("worldToShadow", pass.worldToShadow);
  program->Set("shadowMap", kShadowUnit);
  program->Set("shadowTexel", texel);
  // In world units, about a texel of the map: an extent of 30 and a side of 1536 give 0.023. The
  // vertex shader moves the lookup this far along the normal.
  program->Set("shadowOffset", 1.2f * pass.shadowExtent * texel);
  return *program;
}

void Device::DrawBatch(const MeshBatch& batch, std::size_t indexCount) {
  const Mesh& mesh = *batch.key.mesh;
  // Builds the mesh's buffers on its first draw. Later draws find them by id and upload nothing.
  glBindVertexArray(meshes.try_emplace(mesh.GetLifetime().Id(), mesh).first->second.layout);

  glBindBuffer(GL_ARRAY_BUFFER, instances);
  // OpenGL ES 3.0 cannot start at a given instance, so the instance attributes are pointed at the
  // batch's first one before each draw.
  const std::size_t start = batch.instances.first * sizeof(MeshInstance);
  for (GLuint row = 0; row < 3; ++row)
    PointAttribute<MeshInstance>(4 + row, 4, GL_FLOAT, start + row * sizeof(Vec4), 1);
  PointAttribute<MeshInstance>(7, 4, GL_FLOAT, start + offsetof(MeshInstance, multiplier), 1);
  PointAttribute<MeshInstance>(8, 4, GL_UNSIGNED_BYTE, start + offsetof(MeshInstance, materialColor), 1);
  PointAttribute<MeshInstance>(9, 4, GL_UNSIGNED_BYTE, start + offsetof(MeshInstance, saturation), 1);

  // Mirroring reverses the winding on screen, and culling would otherwise remove the wrong side.
  glFrontFace(batch.key.isMirrored ? GL_CCW : GL_CW);
  glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT, nullptr, GLsizei(batch.instances.count));
}

void Device::DrawSky(const CameraPass& pass) {
  skyProgram.Use();
  skyProgram.Set("top", Premultiplied(pass.backgroundTop));
  skyProgram.Set("bottom", Premultiplied(pass.backgroundBottom));
  glBindVertexArray(emptyLayout);
  // The sky's corners run clockwise, and a mirrored batch may have left the opposite setting.
  glFrontFace(GL_CW);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Leaves the depth test to the caller: on within a pass, off for the screen's paint. The flat
// buffers must already hold this list's data.
void Device::DrawPaint(const DrawList& list, const PaintLayer& layer, const Mat4& toClip) {
  SetBlending(true);
  glDisable(GL_CULL_FACE);
  paintProgram.Use();
  paintProgram.Set("worldToClip", toClip);
  glBindVertexArray(flatLayout);
  for (const PaintBatch& batch : layer.batches.Of(list.paintBatches)) {
    glBindTexture(GL_TEXTURE_2D, batch.preview < 0 ? *atlasTexture : previewStages[batch.preview]->surface.color);
    glDrawElements(GL_TRIANGLES, GLsizei(batch.indices.count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.indices.first * sizeof(std::uint32_t)));
  }
}

}  // namespace engine::gl
