#pragma once

#include "engine/ui/rectangle.h"

namespace engine::ui {

/// Fades, disables or lets presses through everything from its object down. At alpha 0 nothing there can be touched.
class CanvasGroup final : public Element {
 public:
  static void Describe(Type<CanvasGroup>& type);

  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = Clamp01(value); }
  /// Controls in a group that is not interactable keep their look and ignore presses.
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  bool BlocksPointer() const { return blocksPointer; }
  void SetBlocksPointer(bool value) { blocksPointer = value; }

 private:
  void OnLoaded() override { GetRect().parts.group = this; }

  float alpha = 1;
  bool interactable = true;
  bool blocksPointer = true;
};

}  // namespace engine::ui
