#pragma once

#include "engine/scene/component.h"
#include "game/run/save/records/booster_type.h"

namespace engine {
class Animator;
class TweenAnimation;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class BoosterSO;

/// One of the tab's two equip slots. What it holds appears on the run's booster button of the same index.
class BoosterInventorySlot final : public engine::Component {
 public:
  static void Describe(engine::Type<BoosterInventorySlot>& type);

  /// Equips the entry that waits, and takes it out of the other slot.
  void OnClick_SelectSlot();
  /// The tutorial keeps the nuke equipped until it has been used, and says so.
  void OnClick_UnequipBooster();
  void Unequip();
  void TriggerMessagePopup();
  void StopBump();

 private:
  void OnStart() override;

  /// Null when the slot is empty.
  BoosterSO* EquipedBoosterSO() const;
  bool IsLockedByTutorial() const;
  void Hold(BoosterType kind);
  void StartBump();
  void UpdateVisuals();

  int slotIndex = 0;
  engine::Ref<BoosterInventorySlot> otherSlot;
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Text> quantity;
  engine::Ref<engine::ui::Text> description;
  engine::Ref<engine::ui::Button> unequipButton;
  engine::Ref<engine::Object> EquippedVisuals;
  engine::Ref<engine::Object> EmptyVisuals;
  engine::Ref<engine::TweenAnimation> bump;
  engine::Ref<engine::Animator> message;
};

}  // namespace game
