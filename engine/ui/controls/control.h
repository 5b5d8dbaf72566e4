#pragma once

#include "engine/ui/pointer/handlers.h"
#include "engine/ui/rectangle.h"

namespace engine::ui {

/// Base of what the player operates. Its whole rectangle can be pressed, with or without an image.
class Control : public Element, public PointerHandler {
 public:
  static void Describe(Type<Control>& type);

  /// The control's own switch.
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  /// Live, interactable, and in no group that is not.
  bool CanInteract() const;

  /// How far beyond its rectangle it can be pressed.
  float Reach() const { return reach; }

 private:
  bool interactable = true;
  float reach = 0;
};

}  // namespace engine::ui
