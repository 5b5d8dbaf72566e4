#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/meta/currencies/token.h"
#include "game/run/save/records/turret_type.h"

namespace engine {
class Sprite;
namespace ui {
class Button;
class Follower;
class Image;
class Rectangle;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

/// One turret's card in the inventory. Selecting it unfolds its info and equip controls.
class InventoryWeaponButton final : public engine::Component {
 public:
  static void Describe(engine::Type<InventoryWeaponButton>& type);

  /// Sorts a group of siblings so that the highest `OrderValue` is shown first.
  static void Sort(std::vector<engine::Ref<InventoryWeaponButton>>& buttons);

  /// Takes on the look of `turretType`, which must have a definition.
  void Init();
  void SetAppearance();
  void SetEquippedVisual(bool equipped);

  void OnClick_SelectButton();
  void OnClick_OpenInfoPopup();
  /// Unequips the turret, or lets the player choose a slot for it.
  void OnClick_ButtonEquip();
  void Select();
  /// Only `noWeaponSelected` clears `CurrentlySelectedWeapon()`.
  void Unselect(bool noWeaponSelected);

  /// Keeps the card under `parent`, selected or not, until the highlight stops.
  void Onboarding_StartHighlight(engine::Object* parent);
  void Onboarding_StopHighlight();

  bool Locked() const;
  bool Equipped() const { return EquippedSlot() >= 0; }
  /// -1 when it is in none.
  int EquippedSlot() const;
  static int NumberOfTurretsEquipped();
  int OrderValue() const;

  static engine::Ref<InventoryWeaponButton>& CurrentlySelectedWeapon();
  /// The selected turret waits for a tap on a pedestal.
  static bool& SlotSelectionOngoing();

  TurretType turretType;
  bool lastKnownUpgradableStatus = false;
  /// The control that opens the upgrade popup.
  engine::Ref<engine::Object> onboardingButtonUpgradeTransform;

 private:
  void OnEnable() override;

  void OnTokenChanged(Token token);
  void OnTurretUpgraded(TurretType upgraded);
  void OnTurretInventoryStatusChanged(TurretType changed);

  /// The VIP turret's button while VIP is not active.
  bool AwaitsVIP() const;
  bool Upgradable();
  /// Draws the card under `parent`, where it follows its place in the list.
  void LiftTo(engine::Object& parent);
  void ShowLevel();
  void ShowEquipControl();
  void SetSelectedVisual(bool selected);
  void SetUpgradableVisual(bool upgradable);

  bool VIPWeapon = false;
  /// Holds all that is seen, and is lifted out of the list while the button is selected.
  engine::Ref<engine::Object> Anchor;
  engine::Ref<engine::ui::Follower> onboardingPositionConstraint;
  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::ui::Image> background;
  engine::Ref<engine::Sprite> commonBackground;
  engine::Ref<engine::Sprite> rareBackground;
  engine::Ref<engine::Sprite> epicBackground;
  engine::Ref<engine::Sprite> legendaryBackground;
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Image> element;
  engine::Ref<engine::ui::Text> title;
  engine::Ref<engine::ui::Text> level;
  engine::Ref<engine::Object> levelSquare;
  engine::Ref<engine::Object> lockImage;
  engine::Ref<engine::Object> lockedText;
  engine::Ref<engine::Object> lockedBackground;
  engine::Ref<engine::Object> questionMark;
  engine::Ref<engine::Object> VIPLock;
  engine::Ref<engine::Object> notifUpgrade;

  /// The frame behind the card. It grows upwards for `equippedText`, and downwards for `actions`.
  engine::Ref<engine::ui::Rectangle> selectEquipTransform;
  engine::Ref<engine::ui::Image> selectEquipImage;
  engine::Ref<engine::ui::Image> shadowSelectEquipImage;
  engine::Ref<engine::Sprite> selectedSprite;
  engine::Ref<engine::Sprite> unselectedSprite;
  engine::Ref<engine::Object> equippedText;
  int OffsetMaxYEquipped = 245;
  int OffsetMaxYUnequipped = 220;
  int OffsetMinYOpen = 26;
  int OffsetMinYClosed = 160;

  engine::Ref<engine::Object> actions;
  engine::Ref<engine::ui::Text> infoTMP;
  engine::Ref<engine::ui::Text> equipTMP;
  engine::Ref<engine::ui::Button> equipButton;
  engine::Ref<engine::ui::Image> equipImage;
  engine::Ref<engine::Sprite> yellowButtonImage;
  engine::Ref<engine::Sprite> greyButtonImage;

  bool initialized = false;
  bool OnboardingButton = false;
  bool Selected = false;
};

}  // namespace game
