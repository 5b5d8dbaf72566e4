/*
 * Builds each picture on a temporary "Stage" object in a world that lasts as long as the Studio.
 * Shoot places the subjects, sets the screen size, runs the simulation and only then measures the
 * models, so that the camera frames them as they are when drawn. Sprites and captions are not
 * objects but callbacks on the screen painting. After the capture the stage is destroyed, which
 * clears the world for the next call.
 */
#include "tools/preview/studio.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/render/assets/font.h"
#include "engine/render/assets/model.h"
#include "engine/render/assets/sprite.h"
#include "engine/render/camera.h"
#include "engine/render/drawables/model_renderer.h"
#include "engine/render/paint/painter.h"
#include "engine/render/render_scene.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas/canvas.h"

namespace preview {

using namespace engine;

namespace {

constexpr float kFrameTime = 1.0f / 60;
constexpr Vec2i kPhoneScreen{540, 1170};
constexpr float kCaptionSize = 16;
/// What is framed when there is no model to go by, as for an effect.
const Bounds kEffectBounds{{-2, 0, -2}, {2, 3, 2}};

// A canvas is judged by its space. Without one, a Rectangle marks a piece of UI, for which Place
// supplies a canvas.
bool IsScreenUi(const Object& object) {
  const auto* canvas = object.Get<ui::Canvas>();
  return canvas ? canvas->Space() == ui::CanvasSpace::kScreen : object.Get<ui::Rectangle>() != nullptr;
}

void PaintSprite(Painter& painter, const Sprite& sprite) {
  // Fits the sprite into the screen less 48 pixels, keeping its proportions. On a 256 square, a
  // 100x50 sprite is scaled by min(2.08, 4.16) to 208x104, with its corner at (24, 76).
  const Vec2 room = Screen::Size() - 3 * kCaptionSize,
             size = sprite.Size() * glm::min(room.x / sprite.Size().x, room.y / sprite.Size().y);
  const Vec2 corner = (Screen::Size() - size) / 2.0f;
  painter.SetState({});
  painter.AddRect({corner.x, corner.y, size.x, size.y}, &sprite, Color::White());
}

void PaintCaption(Painter& painter, std::string_view caption) {
  painter.SetState({});
  Vec2 pen(kCaptionSize / 2);
  for (char character : caption) {
    const Glyph& glyph = Font::Get().GetGlyph(char32_t(character));
    const Vec2 corner = pen + glyph.quad.Min() * kCaptionSize, size = glyph.quad.Size() * kCaptionSize;
    painter.AddRect({corner.x, corner.y, size.x, size.y}, &glyph, Color::Hex(0x1B2140));
    pen.x += glyph.advance * kCaptionSize;
  }
}

}  // namespace

// Keeps references to both arguments, which must outlive it. The simulated clock is installed
// before the world is made, so nothing in the world starts on another time.
Studio::Studio(const Options& options, OffscreenView& view)
    : options(options), view(view), time(std::make_shared<SimulatedTime>(DateTime())) {
  Clock::SetSource(time);
  world = std::make_unique<World>();
  tint.color = options.tint;
  // The floor takes the background's colour to blend in with it.
  floor.color = options.background;
}

Bitmap Studio::Shoot(std::span<const std::string> subjects, bool withCaption) {
  Object& stage = Object::Create("Stage");
  for (const std::string& subject : subjects) Place(subject, stage);
  // A subject that brings its own camera is shown through it, without the automatic framing and
  // floor.
  const bool hasCamera = stage.GetInChildren<Camera>() && Camera::Main();
  const bool isScreen = hasCamera || stage.Search(Inactive::kSkip, [](Object& object) {
    return object.Get<ui::Canvas>() && IsScreenUi(object);
  });
  // An explicit size wins. It is set before the frames run, so that they already see the final
  // screen.
  Screen::SetSize(options.size.value_or(isScreen || options.eye ? kPhoneScreen : Vec2i(options.cell)));
  Run(options.time);

  // Measured before the floor is added, which would otherwise widen the framing and add to the
  // triangle count.
  Bounds bounds;
  std::size_t triangles = 0;
  for (const ModelRenderer* renderer : stage.GetAllInChildren<ModelRenderer>()) {
    bounds.Include(renderer->WorldBounds());
    if (renderer->GetMesh()) triangles += renderer->GetMesh()->Indices().size() / 3;
  }
  if (!hasCamera) AddCamera(bounds.IsEmpty() ? kEffectBounds : bounds, stage);
  if (!hasCamera && !options.eye && !bounds.IsEmpty()) AddFloor(bounds, stage);
  if (withCaption) {
    // Keeps what follows the last '/' or '#': "prefabs/ui#Button" becomes "Button". With neither,
    // npos + 1 is 0 and the whole text stays.
    std::string caption = subjects.front().substr(subjects.front().find_last_of("/#") + 1);
    if (triangles > 0) caption += fmt::format("  ({})", triangles);
    // The caption is captured by value because painting happens in Capture, after this block has
    // ended.
    World::System<RenderScene>().onPaintScreen.Subscribe(
        &stage, [caption](Painter* painter) { PaintCaption(*painter, caption); });
  }

  Bitmap picture = view.Capture();
  stage.Destroy();
  // Still steps one frame, so the world moves on after the destruction before the next stage is
  // set up.
  Run(0);
  return picture;
}

void Studio::Place(const std::string& subject, Object& stage) {
  if (subject.starts_with("models/")) {
    auto& renderer = Object::Create(subject, &stage).Add<ModelRenderer>();
    renderer.SetModel(Assets::Load<Model>(subject));
    renderer.SetMaterial(&tint);
  } else if (subject.starts_with("sprites/")) {
    if (const Sprite* sprite = Assets::Load<Sprite>(subject)) {
      World::System<RenderScene>().onPaintScreen.Subscribe(
          &stage, [sprite](Painter* painter) { PaintSprite(*painter, *sprite); });
    }
  } else if (const Prefab* prefab = Assets::Load<Prefab>(subject)) {
    // The copy stays hidden until it has its canvas, so that it is first active in its final
    // place.
    Object* copy = prefab->InstantiateHidden(&stage);
    if (!copy) return;
    if (IsScreenUi(*copy) && !copy->Get<ui::Canvas>()) {
      Object& canvas = Object::Create("Canvas", &stage);
      canvas.Add<ui::Canvas>();
      copy->SetParent(&canvas, Keep::kLocal);
    }
    copy->SetActive(true);
  }
}

void Studio::Run(float seconds) {
  // Runs at least one frame, even for 0 seconds. The default of 0.1 seconds makes 6.
  for (long frames = std::max(1L, std::lround(seconds / kFrameTime)); frames > 0; --frames) {
    time->Advance(kFrameTime);
    world->Step();
  }
}

void Studio::AddCamera(const Bounds& bounds, Object& stage) const {
  Object& object = Object::Create("Camera", &stage);
  auto& camera = object.Add<Camera>();
  camera.main = true;
  camera.background = options.background;
  camera.fieldOfView = options.fieldOfView;
  // With a given eye, zoom, pitch and yaw have no effect.
  if (options.eye) {
    object.SetPosition(*options.eye);
    object.SetRotation(LookRotation(options.look - *options.eye));
    return;
  }
  camera.designAspect = 1;
  const float radius = glm::length(bounds.Size()) / 2;
  // Moves back until the sphere around the bounds just fits the view. For a radius of 1 and 25
  // degrees that is 1 / sin(12.5°), about 4.62; a zoom of 2 halves it.
  const float distance = radius / std::sin(glm::radians(options.fieldOfView) / 2) / options.zoom;
  object.SetRotation(FromEuler({options.pitch, options.yaw, 0}));
  object.SetPosition(bounds.Center() - object.Forward() * distance);
  camera.near = distance / 20;
  // The floor's corners lie less than 6 radii from the centre of the bounds, so they stay within
  // the far plane.
  camera.far = distance + 6 * radius;
}

void Studio::AddFloor(const Bounds& bounds, Object& stage) {
  const Vec3 corners[] = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
  const std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
  const float size = glm::length(bounds.Size());
  Object& object = Object::Create("Floor", &stage);
  // Slightly below the lowest point, so that a flat underside does not flicker against the floor.
  object.SetPosition({bounds.Center().x, bounds.min.y - size / 500, bounds.Center().z});
  object.SetLocalScale(size * 2);
  auto& renderer = object.Add<ModelRenderer>();
  renderer.SetMesh(std::make_shared<Mesh>(corners, indices));
  renderer.SetMaterial(&floor);
  renderer.castShadows = false;
}

}  // namespace preview
