/*
 * Turns the pointer state of each input phase into calls of press and drag handlers. `Dispatch`
 * leads to `Press`, `Move` and `Release`: the press notes the touched object, its press handler
 * and the components told, a long enough move may start a drag, and the release ends both.
 * `EndPress` is shared by the release and by a drag that takes the press away.
 */
#include "engine/ui/pointer/pointer.h"

#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/pointer/hit_test.h"

namespace engine::ui {
namespace {

/// In canvas units: how far a finger may slip in a tap.
constexpr float kDragThreshold = 24;

/// By index, because a handler may add components.
template <class Visitor>
void ForEachComponent(const Object* object, Visitor visit) {
  for (std::size_t i = 0; object && i < object->Components().size(); ++i) visit(*object->Components()[i]);
}

void TellHandlers(const Object* object, void (PointerHandler::*message)()) {
  ForEachComponent(object, [&](Component& component) {
    if (auto* handler = dynamic_cast<PointerHandler*>(&component)) (handler->*message)();
  });
}

/// The first drag handler from `object` up for which `accept` holds.
template <class Predicate>
Component* FindDragHandler(const Object* object, Predicate accept) {
  for (; object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      if (DragHandler* handler = AsDragHandler(*component); handler && accept(*handler)) return component.get();
    }
  }
  return nullptr;
}

}  // namespace

Pointer::Pointer() { World::On(Phase::kInput).Subscribe(this, &Pointer::Dispatch); }

bool Pointer::IsOverUi() { return IsOverUi(Input::PointerPosition()); }

bool Pointer::IsOverUi(Vec2 pixel) { return HitUi(pixel); }

Object* Pointer::Selected() { return World::System<Pointer>().selected; }

void Pointer::Select(Object* object) {
  Pointer& self = World::System<Pointer>();
  if (self.selected == object) return;
  // `selected` changes before the calls, so an `OnDeselect` that selects something else is not
  // overruled: the check below then skips the outdated `OnSelect`.
  TellHandlers(std::exchange(self.selected, object), &PointerHandler::OnDeselect);
  if (self.selected == object) TellHandlers(object, &PointerHandler::OnSelect);
}

Object* Pointer::Pressed() { return World::System<Pointer>().pressed; }

void Pointer::SetWorldLayers(LayerMask layers) { World::System<Pointer>().worldLayers = layers; }

LayerMask Pointer::WorldLayers() { return World::System<Pointer>().worldLayers; }

void Pointer::Dispatch() {
  event.delta = Input::PointerPosition() - event.position;
  event.position = Input::PointerPosition();
  event.cancelled = Input::WasPointerCancelled();
  if (Input::WasPointerPressed()) {
    Press();
  } else if (!event.cancelled) {
    Move();
  }
  // A press and its release in one frame are both handled, in that order.
  if (Input::WasPointerReleased()) Release();
}

void Pointer::Press() {
  event.pressPosition = event.position;
  event.delta = {0, 0};
  Object* ui = HitUi(event.position);
  touched = ui ? ui : HitWorld(event.position);
  pressed = FindPressHandler(touched);
  mayDrag = true;

  Select(ui ? pressed.Get() : nullptr);
  // Returning false keeps the search going, so live drag handlers all the way up hear of the
  // press.
  FindDragHandler(touched, [](DragHandler& handler) {
    handler.OnDragPossible();
    return false;
  });
  ForEachComponent(pressed, [this](Component& component) {
    PointerHandler* handler = AsPointerHandler(component);
    if (!handler) return;
    pressHandlers.push_back(&component);
    handler->OnPointerDown(event);
  });
}

void Pointer::Move() {
  // At a scale factor of 2, the pointer must go more than 48 pixels.
  if (mayDrag && glm::distance(event.position, event.pressPosition) > kDragThreshold * Canvas::ScaleFactor())
    BeginDrag();
  if (DragHandler* handler = dragHandler ? AsDragHandler(*dragHandler) : nullptr) handler->OnDrag(event);
}

void Pointer::BeginDrag() {
  const Vec2 direction = event.position - event.pressPosition;
  dragHandler = FindDragHandler(touched, [&](const DragHandler& handler) { return handler.WantsDrag(direction); });
  // With no taker, `mayDrag` stays true, so the handlers are asked again on later frames.
  if (!dragHandler) return;
  mayDrag = false;
  if (&dragHandler->GetObject() != pressed) EndPress(true);
  if (auto* handler = dynamic_cast<DragHandler*>(dragHandler.Get())) handler->OnDragBegin(event);
}

void Pointer::Release() {
  mayDrag = false;
  // This comes before `dragHandler` is cleared, as `EndPress` reads it to rule out a click after a
  // drag.
  EndPress(event.cancelled);
  if (auto* handler = dynamic_cast<DragHandler*>(std::exchange(dragHandler, nullptr).Get())) handler->OnDragEnd(event);
}

void Pointer::EndPress(bool cancelled) {
  PointerEvent ending = event;
  ending.cancelled = cancelled;
  // Worked out before `OnPointerUp` runs, since a handler may move or hide what lies under the
  // pointer. A release over a child counts when its first press handler upwards is the pressed
  // object.
  const bool isClick = !cancelled && !dragHandler && pressed && FindPressHandler(Hit(event.position)) == pressed;
  pressed = nullptr;

  for (Component* component : pressHandlers) {
    // The plain cast also reaches handlers that are no longer live, where the click below asks
    // `AsPointerHandler`.
    if (auto* handler = dynamic_cast<PointerHandler*>(component)) handler->OnPointerUp(ending);
  }
  for (Component* component : pressHandlers) {
    if (PointerHandler* handler = isClick && component ? AsPointerHandler(*component) : nullptr)
      handler->OnPointerClick(ending);
  }
  pressHandlers.clear();
}

}  // namespace engine::ui
