#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class Sprite;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class BoosterSO;

/// One kind of booster in the tab's list. Its button unequips it, or lets it wait for a tap on a slot.
class BoosterInventoryButton final : public engine::Component {
 public:
  static void Describe(engine::Type<BoosterInventoryButton>& type);

  void Init(game::BoosterSO& boosterSO);
  void OnClick_EquipBooster();
  void SetVisuals_Equip(int slotEquipped);
  void SetVisuals_Unequip();

  static engine::Event<>& onBoosterStartEquip();
  /// The entry that waits for a slot.
  static engine::Ref<BoosterInventoryButton>& BoosterToEquip();

  engine::Ref<game::BoosterSO> BoosterSO;
  engine::Ref<engine::ui::Button> equipButton;

 private:
  void OnEnable() override { ShowQuantity(); }

  bool CurrentlyEquipped() const { return SlotEquipped >= 0; }
  void ShowEquipState();
  void ShowQuantity();

  engine::Ref<engine::ui::Image> background;
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Text> quantity;
  engine::Ref<engine::ui::Text> description;
  engine::Ref<engine::ui::Image> equipImage;
  engine::Ref<engine::Sprite> equipSprite, unequipSprite;
  engine::Ref<engine::ui::Text> equipText;
  engine::Ref<engine::Object> equippedText;
  engine::Ref<engine::Sprite> BGUnequipped, BGEquipped;

  int SlotEquipped = -1;
};

}  // namespace game
