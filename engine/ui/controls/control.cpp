/*
 * Decides whether a control can be operated right now, from its own switch, its liveness and the
 * canvas groups around it.
 */
#include "engine/ui/controls/control.h"

#include "engine/ui/canvas/canvas_group.h"

namespace engine::ui {

void Control::Describe(Type<Control>& type) {
  type.Base<Element>();
  type.Field("interactable", &Control::interactable);
  type.Field("reach", &Control::reach);
  type.Operation("SetInteractable", &Control::SetInteractable);
}

bool Control::CanInteract() const {
  for (const Rectangle* rect = &GetRect(); rect; rect = rect->Parent()) {
    const CanvasGroup* group = rect->parts.group;
    // An enabled group that is not interactable vetoes at any height; a disabled one is passed
    // over.
    if (group && group->IsEnabled() && !group->IsInteractable()) return false;
  }
  return interactable && IsLive();
}

}  // namespace engine::ui
