#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/handlers.h"

namespace engine {
class Animator;
class TweenAnimation;
namespace ui {
class CanvasGroup;
}  // namespace ui
}  // namespace engine

namespace game::ButtonToy {

class GridObject;

/// One cell of the tray. It keeps its entry in the save up to date, and a press anywhere on it picks up its box.
class Slot final : public engine::Component, public engine::ui::PointerHandler {
 public:
  static void Describe(engine::Type<Slot>& type);

  bool IsAvailable() const { return !_currentObject; }
  GridObject* CurrentObject() const { return _currentObject; }
  void SetCurrentObject(GridObject* gridObject);

  /// Takes entry `index` of the saved tray, and brings back the box in it. An entry that names no box is emptied.
  void LoadData(std::size_t index);
  /// Writes the box as it is now into the slot's entry.
  void WriteData() const;

  void SetRotateButtonVisuals(bool active);
  /// Turning is for VIP players; others are told so.
  void OnClick_RotateCurrentObject();
  /// Previews a box of that tier; a negative tier shows none.
  void SetShadow(int tier, int rotation);
  void Flash();

  /// Raised on every change of its box.
  engine::Event<> OnSlotAvailable;

 private:
  void OnCreate() override { SetRotateButtonVisuals(!IsAvailable()); }
  bool WantsPointer() const override { return !IsAvailable(); }
  void OnPointerDown(const engine::ui::PointerEvent& event) override;
  void OnPointerUp(const engine::ui::PointerEvent& event) override;

  /// By tier.
  std::vector<engine::Ref<engine::Object>> boxShadows;
  engine::Ref<engine::Object> boxShadowsPivot;
  engine::Ref<engine::Animator> VIPWarningAnimator;
  engine::Ref<engine::Object> RotateButton;
  engine::Ref<engine::ui::CanvasGroup> RotateButtonGroup;
  engine::Ref<engine::TweenAnimation> bumpAnim;

  std::optional<std::size_t> dataIndex;
  engine::Ref<GridObject> _currentObject;
  engine::Ref<engine::Object> lastShadowActive;
};

}  // namespace game::ButtonToy
