/*
 * Turns one camera's meshes into instanced batches for the shadow map, the opaque meshes and the
 * blended ones. Begin, the calls to Add, and End must come in that order, as Add reads the pass
 * that Begin stored and End fills in its ranges. Add culls and keeps items; End ranks them by mesh
 * or by depth, and Flush turns each ranking into a range of the draw list. The rankings share one
 * buffer, which Flush leaves empty for the next.
 */
#include "engine/render/frame/mesh_queue.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/geometry/mesh.h"
#include "engine/render/paint/atlas.h"

namespace engine {
namespace {

/// How far towards the sun something may stand from the nearest receiver, and still shade it.
constexpr float kCasterReach = 30;

/// Grown to whole steps, so that the shadow map holds still while things move a little.
Bounds Snapped(const Bounds& bounds, float step) {
  // The 0.01 moves a bound that lies on a step out to the next one: with a step of 2, a minimum of
  // 4 becomes 2 and a maximum of 4 becomes 6.
  return {glm::floor(bounds.min / step - 0.01f) * step, glm::ceil(bounds.max / step + 0.01f) * step};
}

/// In the sun's space: the part of the view, up to `distance`, that holds receivers.
Bounds ShadedRegion(const View& view, float distance, const Bounds& receivers, const Mat4& worldToSun) {
  const Bounds held = Snapped(receivers, 2);
  Bounds seen;
  // Follows the four corner rays of the view to the bottom and top of the receivers' layer. A
  // crossing outside the ray is clamped to its near or far end and then set to the level. A
  // horizontal ray has no crossing, so it gives its near end for the bottom and its far end for
  // the top.
  for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
    const Vec3 near = view.FromViewport({corner, view.lens.near}), far = view.FromViewport({corner, distance});
    for (float level : {held.min.y, held.max.y}) {
      Vec3 point =
          Lerp(near, far, far.y == near.y ? float(level == held.max.y) : Clamp01((level - near.y) / (far.y - near.y)));
      point.y = level;
      seen.Include(Vec3(worldToSun * Vec4(point, 1)));
    }
  }
  // An edge that misses the receivers' layer says nothing about how far the view reaches inside it.
  if (view.FromViewport({0.5f, 1, distance}).y > held.max.y) {
    for (float side : {0.0f, 1.0f}) {
      const Vec3 far = view.FromViewport({side, 0, distance});
      seen.Include(Vec3(worldToSun * Vec4(far.x, held.min.y, far.z, 1)));
    }
  }
  const Bounds all = held.Transformed(worldToSun);
  // Across the map, the overlap of what is seen and what receives; without an overlap the size can
  // be negative, which AddShadows checks. Depth covers all receivers and is extended towards the
  // sun, which lies at lower z, so that casters outside the view still fit.
  return Snapped({{glm::max(Vec2(seen.min), Vec2(all.min)), all.min.z - kCasterReach},
                  {glm::min(Vec2(seen.max), Vec2(all.max)), all.max.z}},
                 1);
}

}  // namespace

void MeshQueue::Begin(CameraPass& newPass) {
  pass = &newPass;
  items.clear();
  receivers = {};
}

void MeshQueue::Add(const Mesh& mesh, const Mat4& transform, const Look& look) {
  const Surface& surface = look.surface;
  // The determinant is negative when the transform mirrors the mesh. That reverses the winding of
  // its triangles, so mirrored copies get a key of their own.
  const float opacity = Clamp01(look.color.a * surface.color.a), handedness = glm::determinant(glm::mat3(transform));
  const Bounds bounds = mesh.GetBounds().Transformed(transform);
  if (opacity == 0 || bounds.IsEmpty() || bounds.min == bounds.max) return;

  const bool isVisible = pass->view.Touches(bounds);
  // A mesh out of view is still kept if it casts, because its shadow may fall into view. At an
  // opacity of 0.5 or less it casts none.
  const bool castsShadow = look.castsShadow && mesh.ShadowIndexCount() > 0 && opacity > 0.5f && !surface.additive;
  if (!isVisible && !castsShadow) return;
  // Meshes out of view are left out, which keeps the shadow map's area small.
  if (isVisible && look.receivesShadow) receivers.Include(bounds);

  MeshBatch::Key key{&mesh, handedness < 0};
  if (const Sprite* texture = surface.texture) {
    key.isTextured = true;
    key.textureArea = atlas.Locate(texture, texture->ChooseLevel(texture->Size(), 1));
    key.textureTransform = surface.textureTransform;
  }
  // glm indexes a matrix by column, so the transpose makes the rows available.
  const Mat4 rows = glm::transpose(transform);
  const MeshInstance instance{{rows[0], rows[1], rows[2]},
                              {Vec3(look.color.r, look.color.g, look.color.b) * surface.brightness, opacity},
                              Color32::From(surface.color.WithAlpha(!surface.additive)),
                              Color32::ToByte(surface.saturation),
                              Color32::ToByte(surface.emissive),
                              Color32::ToByte(look.flash),
                              Color32::ToByte(look.receivesShadow ? pass->sunlight.shadowStrength : 0)};
  items.push_back({key, instance, bounds, isVisible, opacity < 1 || surface.additive, castsShadow});
}

void MeshQueue::End(DrawList& list) {
  // Otherwise the pass keeps its empty shadow range.
  if (!receivers.IsEmpty() && pass->sunlight.shadowStrength > 0) AddShadows(list);

  for (std::uint32_t i = 0; i < items.size(); ++i) {
    if (items[i].isVisible && !items[i].isBlended) ranks.push_back(RankByMesh(i));
  }
  pass->opaqueBatches = Flush(list);

  for (std::uint32_t i = 0; i < items.size(); ++i) {
    // Blended items go from far to near, and equal depths keep the order in which they were added.
    // Copies of one mesh share a batch only when they are neighbours in this order.
    if (items[i].isVisible && items[i].isBlended)
      ranks.push_back({-pass->view.DepthOf(items[i].bounds.Center()), 0, i});
  }
  pass->blendedBatches = Flush(list);
}

void MeshQueue::AddShadows(DrawList& list) {
  // Turned with the camera, the map fits the long, narrow strip that a portrait view sees.
  const Mat4 worldToSun =
      glm::mat4_cast(glm::conjugate(LookRotation(-pass->toSun, pass->view.up + pass->view.forward)));
  const float distance = std::min(pass->sunlight.shadowDistance, pass->view.lens.far);
  const Bounds region = ShadedRegion(pass->view, distance, receivers, worldToSun);
  if (region.Size().x <= 0 || region.Size().y <= 0) return;

  pass->worldToShadow =
      glm::orthoLH_NO(region.min.x, region.max.x, region.min.y, region.max.y, region.min.z, region.max.z) * worldToSun;
  pass->shadowExtent = std::max(region.Size().x, region.Size().y);
  for (std::uint32_t i = 0; i < items.size(); ++i) {
    if (!items[i].castsShadow) continue;
    // The projection is orthographic, so x and y run from -1 to 1 across the map with no division
    // by w. Casters beside the map are skipped; depth is not tested.
    const Bounds onMap = items[i].bounds.Transformed(pass->worldToShadow);
    if (onMap.min.x < 1 && onMap.max.x > -1 && onMap.min.y < 1 && onMap.max.y > -1) ranks.push_back(RankByMesh(i));
  }
  pass->shadowBatches = Flush(list);
}

// Small meshes come first: they stand on the large ones, and what they hide need not be shaded.
MeshQueue::Rank MeshQueue::RankByMesh(std::uint32_t item) const {
  const MeshBatch::Key& key = items[item].key;
  const Vec3 size = key.mesh->GetBounds().Size();
  // Packs the mesh's identity and two flags into one number, so that like items become neighbours:
  // id 5, mirrored and untextured, gives 20 + 2 + 0 = 22. The texture's area is not part of it, so
  // differently textured copies can still split a batch.
  return {size.x + size.z, key.mesh->GetLifetime().Id() << 2 | key.isMirrored << 1 | key.isTextured, item};
}

ItemRange MeshQueue::Flush(DrawList& list) {
  std::ranges::sort(ranks);
  ItemRange batches{std::uint32_t(list.meshBatches.size())};
  for (const Rank& rank : ranks) {
    const Item& item = items[rank.item];
    // The count is tested first so that a new range never extends the last batch of the range
    // before it, even if the keys match. Sorted keys A, A, B give two batches, with two instances
    // and one.
    if (batches.count == 0 || list.meshBatches.back().key != item.key) {
      list.meshBatches.push_back({item.key, {std::uint32_t(list.instances.size())}});
      ++batches.count;
    }
    list.instances.push_back(item.instance);
    ++list.meshBatches.back().instances.count;
  }
  ranks.clear();
  return batches;
}

}  // namespace engine
