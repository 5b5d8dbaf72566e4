/*
 * Builds a frame from the screen's paint, then a pass for each preview it asked for, then one for
 * each other camera in sorted order. Within a pass, drawables queue their meshes and are then
 * painted from far to near. Meshes and paint share an atlas that outlives the frame; when it is
 * full, Build resets it and collects the whole frame again, so paint handlers can run several
 * times in one call.
 */
#include "engine/render/frame/draw_list_builder.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/render/drawables/drawable.h"
#include "engine/render/paint/painter.h"
#include "engine/render/render_scene.h"
#include "engine/render/render_settings.h"
#include "engine/scene/object.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr int kLargestAtlas = 4096;
constexpr Color kDefaultSky = Color::Hex(0x6FB1FF);

void ChooseLight(const RenderScene& scene, const Camera& camera, CameraPass& pass) {
  // The sun used when no light matches: it follows the camera's yaw, so a yaw of 90 gives 130 and
  // the light keeps its side of the picture.
  pass.toSun = FromEuler({52, ToEuler(camera.GetObject().Rotation()).y + 40, 0}) * -kForward;
  // The last light whose mask shares a bit with the camera's wins.
  for (const Light* light : scene.Lights()) {
    if (!(light->cullingMask.bits & camera.cullingMask.bits)) continue;
    pass.sunlight = *light;
    pass.toSun = -light->GetObject().Forward();
  }
}

void ChooseBackground(const RenderScene& scene, const Camera& camera, CameraPass& pass) {
  // Both colours stay at their equal defaults, which DrawList::Stats counts as no background.
  if (camera.target == CameraTarget::kOverlay || camera.target == CameraTarget::kAboveUi) return;
  pass.backgroundTop =
      camera.background.value_or(camera.target == CameraTarget::kPreview ? Color::Clear() : kDefaultSky);
  pass.backgroundBottom = camera.backgroundBottom.value_or(pass.backgroundTop);
  if (!camera.main || scene.Atmospheres().empty()) return;

  const Atmosphere& air = *scene.Atmospheres().back();
  pass.backgroundTop = air.skyTop;
  pass.backgroundBottom = air.skyBottom;
  pass.haze = air.haze;
  pass.hazeStart = air.hazeStart;
  pass.hazeEnd = air.hazeEnd;
}

}  // namespace

const DrawList& DrawListBuilder::Build() {
  RenderScene& scene = World::System<RenderScene>();
  Collect(scene);
  // Make room by dropping the pictures of earlier frames, and only then by growing.
  for (int side = atlas.Side(); atlas.IsFull() && side <= kLargestAtlas; side *= 2) {
    atlas.Reset(side);
    Collect(scene);
  }
  return list;
}

void DrawListBuilder::Collect(RenderScene& scene) {
  list.Clear();
  list.size = glm::max(Screen::Size(), 1.0f);
  list.renderScale = RenderSettings::RenderScale();

  Painter painter(list, list.screenPaint, atlas, nullptr);
  // This comes before the passes because it fills `previews`, which the next loop reads.
  scene.onPaintScreen.Raise(&painter);
  for (const DrawList::Preview& preview : list.previews) AddPass(scene, *preview.camera, preview.size);

  const auto rank = [](const Camera* camera) {
    // False sorts before true, so cameras above the UI come last whatever their depth. Inserting
    // at the upper bound keeps cameras of equal rank in scene order.
    return std::pair(camera->target == CameraTarget::kAboveUi, camera->depth);
  };
  cameras.clear();
  for (const Camera* camera : scene.Cameras()) {
    if (camera->target != CameraTarget::kPreview)
      cameras.insert(std::ranges::upper_bound(cameras, rank(camera), {}, rank), camera);
  }
  for (const Camera* camera : cameras) AddPass(scene, *camera, list.size);
}

void DrawListBuilder::AddPass(RenderScene& scene, const Camera& camera, Vec2 size) {
  // The reference, which `meshes` also keeps, holds until the next pass is appended, so a pass
  // must be finished before another begins.
  CameraPass& pass = list.passes.emplace_back(CameraPass{camera.GetView(size), camera.target});
  ChooseLight(scene, camera, pass);
  ChooseBackground(scene, camera, pass);

  meshes.Begin(pass);
  painted.clear();
  scene.Drawables().ForEach([&](const Drawable& drawable) {
    const Object& object = drawable.GetObject();
    if (!camera.cullingMask.Contains(object.GetLayer())) return;
    drawable.QueueMeshes(meshes);
    // Negated so that an ascending sort puts the farthest first: depth 9 gives -9, ahead of -2 for
    // depth 2.
    if (drawable.HasPaint())
      painted.emplace_back(-pass.view.DepthOf(object.Position()), drawable.GetLifetime().Id(), &drawable);
  });
  meshes.End(list);

  Painter painter(list, pass.paint, atlas, &pass.view);
  std::ranges::sort(painted);
  for (const Drawable* drawable : painted | std::views::elements<2>) drawable->Paint(painter);
  // Handlers start from the default state, not from what the last drawable set.
  painter.SetState({});
  scene.onPaintWorld.Raise(&painter);
}

}  // namespace engine
