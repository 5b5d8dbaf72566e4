#include "engine/ui/pointer/hit_test.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/global.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/canvas/layer_walk.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/placement.h"
#include "engine/ui/pointer/pointer.h"
#include "engine/ui/rectangle.h"

namespace engine::ui {
namespace {

constexpr float kRayLength = 1000;

enum HandlerKind : std::uint8_t { kPresses = 1, kDrags = 2 };

/// Which handlers the components of each class are, since a press walks every rectangle on the screen and asks each
/// component whether it is one: a cast that fails costs a walk of the class's bases. Keyed by the class's own
/// `type_info`, which a statically linked program has one of. The main thread's, as presses are.
struct HandlerClasses {
  std::unordered_map<const std::type_info*, std::uint8_t> kinds;
};

std::uint8_t KindsOf(Component& component) {
  // What a class is never changes, and a press asks of the same few classes thousands of times: the last answers are
  // kept beside the map, by the class's address.
  struct Known {
    const std::type_info* type = nullptr;
    std::uint8_t kinds = 0;
  };
  constexpr std::size_t kKept = 64;
  thread_local std::array<Known, kKept> known;
  const std::type_info* type = &typeid(component);
  Known& slot = known[(reinterpret_cast<std::uintptr_t>(type) >> 4) % kKept];
  if (slot.type == type) return slot.kinds;
  auto [entry, isNew] = Global<HandlerClasses>().kinds.try_emplace(type, 0);
  if (isNew) {
    entry->second = (dynamic_cast<PointerHandler*>(&component) ? kPresses : 0) |
                    (dynamic_cast<DragHandler*>(&component) ? kDrags : 0);
  }
  slot = {type, entry->second};
  return entry->second;
}

bool Covers(const Rectangle& space, const Rect& area, Vec2 pixel) {
  const std::optional<Vec2> point = space.ScreenToLocal(pixel);
  return point && area.Contains(*point);
}

bool HasBlockingGraphic(const Rectangle& rect) {
  return std::ranges::any_of(rect.parts.graphics, [](const Graphic* graphic) {
    return graphic && graphic->IsLive() && graphic->BlocksPointer();
  });
}

/// In the world, bars and labels must not stop presses on what they hover over: only the parts of controls do.
bool IsPartOfControl(const Rectangle* rect) {
  return rect && (HandlesPresses(rect->GetObject()) || IsPartOfControl(rect->Parent()));
}

/// The area in its own space where a rectangle stops a press, if it stops one at all: a control by its bounds and its
/// reach, anything else by a graphic that blocks the pointer.
std::optional<Rect> StopArea(const Rectangle& rect, const Inherited& inherited, bool inWorld) {
  if (!inherited.takesPointer) return std::nullopt;
  const Object& object = rect.GetObject();
  if (HandlesPresses(object) || HandlesDrags(object)) {
    const Control* control = object.Get<Control>();
    const float reach = control ? control->Reach() : 0;
    return RectBetween(rect.LocalRect().Min() - reach, rect.LocalRect().Max() + reach);
  }
  if (HasBlockingGraphic(rect) && (!inWorld || IsPartOfControl(rect.Parent()))) return rect.LocalRect();
  return std::nullopt;
}

bool IsUnmasked(const Inherited& inherited, Vec2 pixel) {
  return !inherited.mask || Covers(*inherited.mask, inherited.clip, pixel);
}

Object* HitLayers(std::span<const Canvas* const> layers, bool inWorld, Vec2 pixel, const Object* without) {
  Object* hit = nullptr;
  for (auto layer = layers.rbegin(); layer != layers.rend() && !hit; ++layer) {
    if (without && (*layer)->GetObject().IsWithin(*without)) continue;
    WalkLayer(**layer, [&](const Rectangle& rect, const Inherited& inherited) {
      const std::optional<Rect> area = StopArea(rect, inherited, inWorld);
      if (area && Covers(rect, *area, pixel) && IsUnmasked(inherited, pixel)) hit = &rect.GetObject();
    });
  }
  return hit;
}

/// Whether the plane of a rectangle of a screen layer faces the screen, so that its corners bound it there: turned
/// about the screen's normal only. One turned out of that plane is asked pixel by pixel.
bool LiesFlat(const Rectangle& rect) {
  const Quat turn = rect.GetObject().Rotation();
  return turn.x == 0 && turn.y == 0;
}

}  // namespace

Object* HitUi(Vec2 pixel, const Object* without) {
  CanvasSystem& canvases = World::System<CanvasSystem>();
  Object* hit = HitLayers(canvases.ScreenLayers(), false, pixel, without);
  return hit ? hit : HitLayers(canvases.MainCameraLayers(), true, pixel, without);
}

PressMap::PressMap() {
  CanvasSystem& canvases = World::System<CanvasSystem>();
  canvases.Settle();
  const auto add = [this](std::span<const Canvas* const> shown, bool inWorld) {
    for (auto layer = shown.rbegin(); layer != shown.rend(); ++layer) {
      Layer& added = layers.emplace_back(Layer{&(*layer)->GetObject(), {}});
      WalkLayer(**layer, [&](const Rectangle& rect, const Inherited& inherited) {
        const std::optional<Rect> area = StopArea(rect, inherited, inWorld);
        if (!area) return;
        std::optional<Rect> onScreen;
        // A pixel's worth more on each side, so that no rounding leaves out a pixel that the space would take.
        if (!inWorld && LiesFlat(rect)) {
          onScreen = Grown(MapBounds(*area, [&](Vec2 point) { return rect.LocalToScreen(point); }), 1);
        }
        added.stops.push_back({&rect, *area, inherited.mask, inherited.clip, onScreen});
      });
    }
  };
  add(canvases.ScreenLayers(), false);
  add(canvases.MainCameraLayers(), true);
}

Object* PressMap::HitUi(Vec2 pixel, const Object* without) const {
  for (const Layer& layer : layers) {
    if (without && layer.root->IsWithin(*without)) continue;
    for (auto stop = layer.stops.rbegin(); stop != layer.stops.rend(); ++stop) {
      if (stop->onScreen && !stop->onScreen->Contains(pixel)) continue;
      if (!Covers(*stop->space, stop->area, pixel)) continue;
      if (!stop->mask || Covers(*stop->mask, stop->clip, pixel)) return &stop->space->GetObject();
    }
  }
  return nullptr;
}

Object* PressMap::Hit(Vec2 pixel, const Object* without) const {
  Object* hit = HitUi(pixel, without);
  return hit ? hit : HitWorld(pixel);
}

Object* HitWorld(Vec2 pixel) {
  const Camera* camera = Camera::Main();
  if (!camera) return nullptr;
  const LayerMask layers{camera->CullingMask().bits & Pointer::WorldLayers().bits};
  const auto hit = physics::Raycast(camera->ScreenPointToRay(pixel), kRayLength, layers);
  return hit ? &hit->collider->GetObject() : nullptr;
}

Object* Hit(Vec2 pixel, const Object* without) {
  Object* hit = HitUi(pixel, without);
  return hit ? hit : HitWorld(pixel);
}

PointerHandler* AsPointerHandler(Component& component) {
  if (!component.IsLive() || !(KindsOf(component) & kPresses)) return nullptr;
  auto* handler = dynamic_cast<PointerHandler*>(&component);
  return handler->WantsPointer() ? handler : nullptr;
}

DragHandler* AsDragHandler(Component& component) {
  const std::uint8_t kinds = component.IsLive() ? KindsOf(component) : 0;
  if (!(kinds & kDrags)) return nullptr;
  const auto* pressable = kinds & kPresses ? dynamic_cast<PointerHandler*>(&component) : nullptr;
  return pressable && !pressable->WantsPointer() ? nullptr : dynamic_cast<DragHandler*>(&component);
}

bool HandlesPresses(const Object& object) {
  return std::ranges::any_of(object.Components(), [](const auto& component) { return AsPointerHandler(*component); });
}

bool HandlesDrags(const Object& object) {
  return std::ranges::any_of(object.Components(), [](const auto& component) { return AsDragHandler(*component); });
}

Object* FindPressHandler(Object* touched) {
  return !touched || HandlesPresses(*touched) ? touched : FindPressHandler(touched->Parent());
}

}  // namespace engine::ui
