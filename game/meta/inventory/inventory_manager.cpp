/*
 * Runs the turret tab: it makes a card for each turret, groups the cards by world or as owned, and
 * puts turrets into the equip slots. Init has to come first, since the other methods rely on the
 * card map and the world groups it fills. The selected card and the slot selection flag are shared
 * state held by InventoryWeaponButton. A card starts a slot selection here, and the chosen slot
 * then takes the selected turret. Slot changes are written to the progress and committed before
 * the pedestal is redrawn.
 */
#include "game/meta/inventory/inventory_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/calendar.h"
#include "engine/core/clock.h"
#include "engine/scene/prefab.h"
#include "engine/ui/controls/scroll_list.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text/text.h"
#include "engine/ui/tweens.h"
#include "game/game_references.h"
#include "game/meta/inventory/inventory_weapon_button.h"
#include "game/meta/inventory/inventory_world_display.h"
#include "game/meta/inventory/turret_3d_preview_manager.h"
#include "game/meta/onboarding/new_onboarding_manager.h"
#include "game/meta/upgrades/upgrade_popup.h"
#include "game/run/combat/turrets/turret_manager.h"
#include "game/run/save/save_manager.h"
#include "game/run/worlds/chapter_manager.h"
#include "game/shell/analytics/studio_analytics.h"
#include "game/shell/menu/menu_ui_manager.h"

namespace game {
namespace {

// This turret needs a card, because Init and ForceSelectClassicCommonWeaponButton look it up
// without checking that it is there.
constexpr TurretType kStarterTurret{Model::Classic, Rarity::Common};

const auto& Pedestals() { return References().Turret3DPreviewManager->Pedestals; }

// With three pedestals 0 to 2 pass, while 3 and the -1 of an unequipped card's EquippedSlot fail.
bool IsSlot(int index) { return index >= 0 && index < std::ssize(Pedestals()); }

void HandToTutorial(InventoryWeaponButton& button) {
  AskToOpenUpgradePopupStepClass& step = *References().newOnboarding->askToOpenUpgradeTabStepClass;
  step.ButtonToHighlight_WeaponButton = &button;
  step.HandAnchor_WeaponButtonTransform = &button.GetObject();
  step.HandAnchor_OpenUpgradePopupButtonTransform = button.onboardingButtonUpgradeTransform;
}

}  // namespace

void InventoryManager::Describe(engine::Type<InventoryManager>& type) {
  using Self = InventoryManager;
  type.Field("Tab_Turrets3DImage", &Self::Tab_Turrets3DImage);
  type.Field("Tab_TurretsScroll", &Self::Tab_TurretsScroll);
  type.Field("scrollRect", &Self::scrollRect);
  type.Field("rootLayout", &Self::rootLayout);
  type.Field("ownedTurretsLayoutRoot", &Self::ownedTurretsLayoutRoot);
  type.Field("WorldDisplayParent", &Self::WorldDisplayParent);
  type.Field("SelectedTurretRoot", &Self::SelectedTurretRoot);
  type.Field("ownedTurretCountTMP", &Self::ownedTurretCountTMP);
  type.Field("weaponButtonPrefab", &Self::weaponButtonPrefab);
  type.Field("VIPWeaponButton", &Self::VIPWeaponButton);
  type.Field("UpgradePopup", &Self::UpgradePopup);
  type.Field("BoostersTabButton", &Self::BoostersTabButton);
  type.Field("BoostersTabLock", &Self::BoostersTabLock);
  type.Field("BoostersTabNotif", &Self::BoostersTabNotif);
  type.Field("onTabOpened", &Self::onTabOpened);
  type.Operation("OnClick_OpenInventoryTab", &Self::OnClick_OpenInventoryTab);
  type.Operation("OnClick_CloseInventoryTab", &Self::OnClick_CloseInventoryTab);
  type.Operation("OnClick_EquipTurretToSlot", &Self::OnClick_EquipTurretToSlot);
}

void InventoryManager::Init() {
  // Inactive displays count too: a display's place in this list is the world index that AddButton
  // uses.
  const auto displays = WorldDisplayParent->GetAllInChildren<InventoryWorldDisplay>(engine::Inactive::kInclude);
  worldDisplays.assign(displays.begin(), displays.end());

  // It stands among the owned ones even when it is not: there it advertises the subscription.
  OwnedCategoryWeaponButtons.push_back(VIPWeaponButton);
  weaponButtons.emplace(VIPWeaponButton->turretType, VIPWeaponButton);
  VIPWeaponButton->Init();
  for (const auto& [turretType, definition] : References().turretManager->TurretsDictionary) {
    // The VIP card was placed by hand and entered above, so making another would double it.
    if (turretType.model != Model::VIP) AddButton(turretType);
  }
  HandToTutorial(*weaponButtons[kStarterTurret]);

  // Worlds are numbered from 1 for the displays but from 0 in the list.
  for (int index = 0; index < std::ssize(worldDisplays); ++index) worldDisplays[index]->Init(index + 1);
  ReorderWeaponButtons();
  UpdateOwnedTurretsCount();
}

// Every button starts in its world's group, which `ReorderWeaponButtons` takes the owned ones out of.
void InventoryManager::AddButton(TurretType turretType) {
  const std::size_t world = References().ChapterManager->TurretWorldIndex(turretType);
  // A world beyond the last display falls into the last one: with 5 displays, index 7 becomes 4.
  InventoryWorldDisplay& display = *worldDisplays[std::min(world, worldDisplays.size() - 1)];
  auto* button = weaponButtonPrefab->Instantiate<InventoryWeaponButton>(display.LayoutRoot);
  // Init looks up the definition by this type, so it has to be set first.
  button->turretType = turretType;
  button->Init();
  display.weaponButtons.push_back(button);
  weaponButtons.emplace(turretType, button);
}

void InventoryManager::OpenInventoryScreen() {
  OnClick_OpenInventoryTab();
  ReorderWeaponButtons();
  UpdateOwnedTurretsCount();
  CheckBoosterTabNotification();
  StartRoutine(RebuildLayoutNextFrame());
}

engine::Routine InventoryManager::RebuildLayoutNextFrame() {
  // The rebuild waits a frame, so that it follows all the moves and activations made by
  // OpenInventoryScreen.
  co_await engine::NextFrame();
  rootLayout->RebuildLayout();
}

void InventoryManager::OnClick_OpenInventoryTab() {
  Tab_Turrets3DImage->SetActive(true);
  Tab_TurretsScroll->SetActive(true);
  SetBoostersTabLockStatus();
  StudioAnalytics::TrackDesignEventWithPlaytime("MenuOpened:InventoryTab");
  openedInventoryTabDateTime = engine::Calendar::Now();
  onTabOpened.Raise();
}

void InventoryManager::OnClick_CloseInventoryTab() {
  UpgradePopup->OnClick_Close();
  // Passing true also clears the shared selection, so no card counts as selected while the tab is
  // closed.
  if (InventoryWeaponButton* selected = InventoryWeaponButton::CurrentlySelectedWeapon()) selected->Unselect(true);
  CancelSlotSelection();
  Tab_Turrets3DImage->SetActive(false);
  Tab_TurretsScroll->SetActive(false);
  // The exchange empties the opening time, so a second close without an opening in between sends
  // no event.
  if (const auto opened = std::exchange(openedInventoryTabDateTime, std::nullopt)) {
    StudioAnalytics::TrackDesignEvent("MenuClosed:InventoryTab",
                                      static_cast<float>(engine::Calendar::Since(*opened).TotalSeconds()));
  }
}

void InventoryManager::ScrollToTheTop() { engine::tween::Scroll(scrollRect, 1, 0.5f); }

void InventoryManager::ScrollToShow(const engine::Rect& shown) {
  const engine::ui::Rectangle& window = *engine::ui::Rectangle::Of(scrollRect->GetObject());
  const engine::Rect seen = window.ScreenRect();
  const float range = scrollRect->Content()->Height() - window.Height();
  // Content that fits the window has nothing to scroll, and both values are divisors below.
  if (range <= 0 || seen.height <= 0) return;
  // How far the content moves up, in pixels: enough to bring the lower edge into view, never so far that the upper
  // one leaves it, and down where the upper edge is out of view already.
  const float up = std::min(std::max(seen.y - shown.y, 0.0f), seen.Max().y - shown.Max().y);
  if (up == 0) return;
  // The shift goes from pixels to layout units and then to a share of the range. Say the window is
  // 1000 units and 500 pixels high, with its lower edge at 100, and the content is 3000 units
  // high. A card from 40 to 240 needs 60 pixels up, which is 120 units or 0.06 of the range of
  // 2000, so position 1 becomes 0.94.
  const float target = engine::Clamp01(scrollRect->NormalizedPosition() - up * window.Height() / seen.height / range);
  engine::tween::Scroll(scrollRect, target, 0.3f);
}

void InventoryManager::ReorderWeaponButtons() {
  for (InventoryWorldDisplay* display : worldDisplays) {
    // The predicate also does the move: an unlocked card joins the owned list and its layout, and
    // returning true drops it from the world group. As it is then in no world group, a later call
    // can't add it twice. Cards are not moved back from the owned ones.
    std::erase_if(display->weaponButtons, [this](InventoryWeaponButton* button) {
      if (button->Locked()) return false;
      OwnedCategoryWeaponButtons.push_back(button);
      button->GetObject().SetParent(ownedTurretsLayoutRoot, engine::Keep::kLocal);
      return true;
    });
    display->Reorder();
  }
  // Newly owned cards were appended at the end, so the sort has to follow the loop.
  ReorderOwnedButtons();
}

void InventoryManager::ReorderOwnedButtons() { InventoryWeaponButton::Sort(OwnedCategoryWeaponButtons); }

void InventoryManager::UpdateOwnedTurretsCount() {
  const TurretManager& roster = *References().turretManager;
  // The total includes the VIP turret if the dictionary has it. With 7 owned of 40 it reads "7/40"
  // above a smaller "unlocked".
  ownedTurretCountTMP->SetText(fmt::format("{}/{}\n<size=50%>unlocked", roster.OwnedTurretDefinitions().size(),
                                           roster.TurretsDictionary.size()));
}

void InventoryManager::CheckBoosterTabNotification() {
  // The mark shows during this one step only, while the tab itself stays open from this step on.
  BoostersTabNotif->SetActive(Progress().onboardingStep == NewOnboardingManager::WaitForOpenBoosterTab);
}

void InventoryManager::SetBoostersTabLockStatus() {
  const bool isOpen = Progress().onboardingStep >= NewOnboardingManager::WaitForOpenBoosterTab;
  BoostersTabButton->SetActive(isOpen);
  BoostersTabLock->SetActive(!isOpen);
}

void InventoryManager::StartSlotSelection() {
  // OnClick_EquipTurretToSlot ignores clicks until this flag is set.
  InventoryWeaponButton::SlotSelectionOngoing() = true;
  ScrollToTheTop();
  for (TurretPedestal* pedestal : Pedestals()) pedestal->StartBounceAnimation();
}

void InventoryManager::CancelSlotSelection() {
  // Clears the flag and stops here if it was not set, so callers may cancel at any time.
  if (!std::exchange(InventoryWeaponButton::SlotSelectionOngoing(), false)) return;
  for (TurretPedestal* pedestal : Pedestals()) pedestal->StopBounceAnimation();
}

void InventoryManager::OnClick_EquipTurretToSlot(int slotIndex) {
  InventoryWeaponButton* selected = InventoryWeaponButton::CurrentlySelectedWeapon();
  if (!selected || !InventoryWeaponButton::SlotSelectionOngoing()) return;
  if (!IsSlot(slotIndex) || Pedestals()[slotIndex]->Locked()) return;

  // The old turret has to be looked up before the slot is overwritten. If it has no card, as with
  // an empty slot, there is no mark to remove.
  const auto replaced = weaponButtons.find(Progress().turretsEquiped[slotIndex]);
  CancelSlotSelection();
  SetTurretToIndex(selected->turretType, slotIndex);
  Pedestals()[slotIndex]->SelectionAnimation();
  // The old card loses its mark before the new one gets its own, so a turret put back into its own
  // slot would stay marked.
  if (replaced != weaponButtons.end()) replaced->second->SetEquippedVisual(false);
  selected->SetEquippedVisual(true);
  selected->Unselect(true);
  References().MenuUIManager->CheckNotificationStatus();
  // The slot is part of a card's sort value, so the owned cards change places.
  ReorderOwnedButtons();
}

// Changes the progress and the pedestal but no card: the marks and the order of the cards are left
// to the caller.
void InventoryManager::SetTurretToIndex(TurretType turretType, int index) {
  if (!IsSlot(index)) return;
  Progress().turretsEquiped[index] = turretType;
  SaveManager::Commit();
  StudioAnalytics::TrackDesignEventWithPlaytime(
      fmt::format("Turret:Equipped:{}:World_{}", turretType.EventName(), Progress().currentChapterNumber));
  Pedestals()[index]->SetVisual();
}

// Does not check whether this is the last equipped turret; the card's equip control is disabled in
// that case. The caller updates the card's own mark.
void InventoryManager::UnequipTurret(int slotIndex) {
  if (!IsSlot(slotIndex)) return;
  Progress().turretsEquiped[slotIndex] = TurretType::None;
  SaveManager::Commit();
  Pedestals()[slotIndex]->SelectionAnimation();
  Pedestals()[slotIndex]->SetVisual();
  ReorderOwnedButtons();
}

void InventoryManager::ForceSelectClassicCommonWeaponButton() {
  InventoryWeaponButton& button = *weaponButtons[kStarterTurret];
  // Going through the click handlers also ends a running slot selection and tells the onboarding,
  // as a real click would.
  button.OnClick_SelectButton();
  button.OnClick_OpenInfoPopup();
}

}  // namespace game
