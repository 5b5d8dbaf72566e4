#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/handlers.h"

namespace engine::ui {

/// Raises events, which data can bind, for presses on a rectangle or a collider. It has no look of its own.
class PointerEvents final : public Component, public PointerHandler {
 public:
  static void Describe(Type<PointerEvents>& type);

  Event<> onDown;
  Event<> onUp;
  Event<> onClick;

 private:
  void OnCreate() override;
  void OnPointerDown(const PointerEvent&) override { onDown.Raise(); }
  void OnPointerUp(const PointerEvent&) override { onUp.Raise(); }
  void OnPointerClick(const PointerEvent&) override { onClick.Raise(); }
};

}  // namespace engine::ui
