#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/run/save/records/turret_type.h"

namespace engine {
class Prefab;
namespace ui {
class Rectangle;
class ScrollList;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class InventoryWeaponButton;
class InventoryWorldDisplay;
class UpgradePopup;

/// The menu's turret tab: the owned turrets, the others by the world that drops them, and the three equip slots.
class InventoryManager final : public engine::Component {
 public:
  static void Describe(engine::Type<InventoryManager>& type);

  /// Makes a button for every turret. Call it once.
  void Init();

  void OpenInventoryScreen();
  void OnClick_OpenInventoryTab();
  void OnClick_CloseInventoryTab();
  void ScrollToTheTop();
  /// Scrolls the turret list until what lies on the screen at `shown`, in pixels, is in view, its top first.
  void ScrollToShow(const engine::Rect& shown);

  /// Moves the turrets that were won meanwhile to the owned ones, and sorts every group.
  void ReorderWeaponButtons();
  void ReorderOwnedButtons();
  void UpdateOwnedTurretsCount();
  void CheckBoosterTabNotification();
  void SetBoostersTabLockStatus();

  /// Makes the open pedestals ask for the selected turret.
  void StartSlotSelection();
  void CancelSlotSelection();
  /// Ends a slot selection. Without one, or on a locked pedestal, it does nothing.
  void OnClick_EquipTurretToSlot(int slotIndex);
  /// Ignores a slot that does not exist.
  void SetTurretToIndex(TurretType turretType, int index);
  void UnequipTurret(int slotIndex);

  /// Selects the starter turret and opens its popup.
  void ForceSelectClassicCommonWeaponButton();

  std::map<TurretType, engine::Ref<InventoryWeaponButton>> weaponButtons;
  /// Where the selected button's panel is lifted to, so that it lies over its neighbours.
  engine::Ref<engine::Object> SelectedTurretRoot;
  engine::Ref<game::UpgradePopup> UpgradePopup;

 private:
  void AddButton(TurretType turretType);
  engine::Routine RebuildLayoutNextFrame();

  engine::Ref<engine::Object> Tab_Turrets3DImage;
  engine::Ref<engine::Object> Tab_TurretsScroll;
  engine::Ref<engine::ui::ScrollList> scrollRect;
  engine::Ref<engine::ui::Rectangle> rootLayout;
  engine::Ref<engine::Object> ownedTurretsLayoutRoot;
  engine::Ref<engine::Object> WorldDisplayParent;
  engine::Ref<engine::ui::Text> ownedTurretCountTMP;
  engine::Ref<engine::Prefab> weaponButtonPrefab;
  engine::Ref<InventoryWeaponButton> VIPWeaponButton;
  engine::Ref<engine::Object> BoostersTabButton;
  engine::Ref<engine::Object> BoostersTabLock;
  engine::Ref<engine::Object> BoostersTabNotif;
  /// The turret list has come to the front.
  engine::Event<> onTabOpened;

  std::vector<engine::Ref<InventoryWorldDisplay>> worldDisplays;
  std::vector<engine::Ref<InventoryWeaponButton>> OwnedCategoryWeaponButtons;
  /// Set while the tab is open.
  std::optional<engine::Instant> openedInventoryTabDateTime;
};

}  // namespace game
