/*
 * Describes a group's settings and operations by name; alpha is a property, not a field, so that
 * values set through it are clamped by `SetAlpha`.
 */
#include "engine/ui/canvas/canvas_group.h"

namespace engine::ui {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Base<Element>();
  type.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
  type.Field("interactable", &CanvasGroup::interactable);
  type.Field("blocksPointer", &CanvasGroup::blocksPointer);
  type.Operation("SetAlpha", &CanvasGroup::SetAlpha);
  type.Operation("SetInteractable", &CanvasGroup::SetInteractable);
  type.Operation("SetBlocksPointer", &CanvasGroup::SetBlocksPointer);
}

}  // namespace engine::ui
