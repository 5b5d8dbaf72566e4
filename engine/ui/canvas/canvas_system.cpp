/*
 * Keeps the list of enabled canvases, fits them in the input phase, before layout and before
 * screen painting, and paints them from back to front. The layer lists all come from `SortLayers`,
 * which refills the shared `keys` and `layers`, so no other list may be made while one is being
 * walked.
 */
#include "engine/ui/canvas/canvas_system.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/paint/painter.h"
#include "engine/render/render_scene.h"
#include "engine/render/view.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/layer_painting.h"
#include "engine/ui/layout/layout_system.h"
#include "engine/ui/pointer/pointer.h"

namespace engine::ui {
namespace {

/// How far, in world units, the children of a world canvas may reach beyond it before they are culled with it.
constexpr float kCullingMargin = 3;

}  // namespace

CanvasSystem::CanvasSystem() {
  World::On(Phase::kInput).Subscribe(this, &CanvasSystem::Settle);
  World::System<LayoutSystem>().onBeforeLayout.Subscribe(this, &CanvasSystem::Settle);
  // Asked for only so that it exists, since systems are made on first use.
  World::System<Pointer>();
  RenderScene& scene = World::System<RenderScene>();
  scene.onPaintScreen.Subscribe(this, &CanvasSystem::PaintScreen);
  scene.onPaintWorld.Subscribe(this, &CanvasSystem::PaintWorld);
}

void CanvasSystem::Settle() {
  // By index, because a resize may show or hide canvases.
  for (std::size_t i = 0; i < canvases.size(); ++i) canvases[i]->CoverScreen();
  // After the fits, so that layouts start from the new canvas sizes.
  LayoutSystem::Flush();
}

std::span<const Canvas* const> CanvasSystem::ScreenLayers() { return SortLayers(false, {}); }

std::span<const Canvas* const> CanvasSystem::WorldLayers(Vec3 eye) { return SortLayers(true, eye); }

std::span<const Canvas* const> CanvasSystem::MainCameraLayers() {
  const Camera* camera = Camera::Main();
  if (!camera) return {};
  // Called for its effect on `layers`, which is then thinned in place; `erase_if` keeps the order.
  WorldLayers(camera->GetObject().Position());
  std::erase_if(layers, [camera](const Canvas* canvas) {
    const Object& object = canvas->GetObject();
    return !camera->CullingMask().Contains(object.GetLayer()) || camera->WorldToScreenPoint(object.Position()).z <= 0;
  });
  return layers;
}

std::span<const Canvas* const> CanvasSystem::SortLayers(bool inWorld, Vec3 eye) {
  keys.clear();
  for (const Canvas* canvas : canvases) {
    if (!canvas->SortsOnItsOwn() || canvas->GetRect().IsInWorld() != inWorld) continue;
    // Negated so that an ascending sort puts the farther canvas behind: distances 10 and 4 become
    // -10 and -4. Order is compared first; on the screen nearness is 0, so equal orders are
    // settled by age.
    const float nearness = inWorld ? -glm::distance(eye, canvas->GetObject().Position()) : 0;
    keys.push_back({canvas->Order(), nearness, canvas->age, canvas});
  }
  std::ranges::sort(keys);
  layers.clear();
  for (const SortKey& key : keys) layers.push_back(key.canvas);
  return layers;
}

void CanvasSystem::PaintScreen(Painter* painter) {
  Settle();
  for (const Canvas* canvas : ScreenLayers()) PaintCanvasLayer(*canvas, *painter);
}

void CanvasSystem::PaintWorld(Painter* painter) {
  for (const Canvas* canvas : WorldLayers(painter->GetView()->position)) {
    const Object& object = canvas->GetObject();
    // The whole diagonal, not half, so that it reaches the corners wherever in the rectangle the
    // pivot lies: a 4 x 3 canvas at scale 1 gets 5 + 3 = 8.
    const float radius = glm::length(canvas->GetRect().Size() * Vec2(object.Scale())) + kCullingMargin;
    if (painter->IsVisible(object.GetLayer().index, object.Position(), radius)) PaintCanvasLayer(*canvas, *painter);
  }
}

}  // namespace engine::ui
