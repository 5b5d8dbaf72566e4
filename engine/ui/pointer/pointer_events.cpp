/*
 * Describes the events by name and prepares the object to receive presses.
 */
#include "engine/ui/pointer/pointer_events.h"

#include "engine/scene/world.h"
#include "engine/ui/pointer/pointer.h"
#include "engine/ui/rectangle.h"

namespace engine::ui {

void PointerEvents::Describe(Type<PointerEvents>& type) {
  type.Field("onDown", &PointerEvents::onDown);
  type.Field("onUp", &PointerEvents::onUp);
  type.Field("onClick", &PointerEvents::onClick);
}

void PointerEvents::OnCreate() {
  World::System<Pointer>();
  // Presses in the UI are found by rectangle, so an object there needs one.
  if (GetObject().GetInParents<Rectangle>()) GetObject().GetOrAdd<Rectangle>();
}

}  // namespace engine::ui
