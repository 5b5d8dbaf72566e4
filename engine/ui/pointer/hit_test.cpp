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
#include "engine/ui/pointer/pointer.h"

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

bool StopsPress(const Rectangle& rect, bool inWorld, Vec2 pixel) {
  const Object& object = rect.GetObject();
  if (HandlesPresses(object) || HandlesDrags(object)) {
    const Control* control = object.Get<Control>();
    const float reach = control ? control->Reach() : 0;
    return Covers(rect, RectBetween(rect.LocalRect().Min() - reach, rect.LocalRect().Max() + reach), pixel);
  }
  return HasBlockingGraphic(rect) && (!inWorld || IsPartOfControl(rect.Parent())) &&
         Covers(rect, rect.LocalRect(), pixel);
}

Object* HitLayers(std::span<const Canvas* const> layers, bool inWorld, Vec2 pixel, const Object* without) {
  Object* hit = nullptr;
  for (auto layer = layers.rbegin(); layer != layers.rend() && !hit; ++layer) {
    if (without && (*layer)->GetObject().IsWithin(*without)) continue;
    WalkLayer(**layer, [&](const Rectangle& rect, const Inherited& inherited) {
      if (!inherited.takesPointer || !StopsPress(rect, inWorld, pixel)) return;
      if (!inherited.mask || Covers(*inherited.mask, inherited.clip, pixel)) hit = &rect.GetObject();
    });
  }
  return hit;
}

}  // namespace

Object* HitUi(Vec2 pixel, const Object* without) {
  CanvasSystem& canvases = World::System<CanvasSystem>();
  Object* hit = HitLayers(canvases.ScreenLayers(), false, pixel, without);
  return hit ? hit : HitLayers(canvases.MainCameraLayers(), true, pixel, without);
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
