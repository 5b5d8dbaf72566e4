#pragma once

#include "engine/core/event.h"
#include "engine/ui/controls/control.h"

namespace engine::ui {

/// Everything from a button's object down sinks while it is held and goes grey while it is not interactable. That
/// happens in drawing only: transforms and colours stay free for tweens.
class Button : public Control {
 public:
  static void Describe(Type<Button>& type);

  /// Does what a tap does, if the button can be interacted with.
  void Click();

  bool IsHeld() const { return isHeld; }
  /// From 0 at rest to 1 when pressed in.
  float Depth() const;
  bool IsGrey() const { return greys && !IsInteractable(); }

  Event<> onClick;

 protected:
  /// Raises `onClick`.
  virtual void OnClicked() { onClick.Raise(); }

 private:
  void OnLoaded() override { GetRect().parts.button = this; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent&) override { Click(); }

  bool sinks = true;
  bool greys = true;
  bool isHeld = false;
  std::optional<double> releasedAt;
};

}  // namespace engine::ui
