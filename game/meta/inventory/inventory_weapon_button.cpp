/*
 * Drives one turret card: what it shows, how it is selected, and its equip and info actions. The
 * look is worked out afresh from the saved progress and the purchases, at Init, on enabling and
 * when the turret's inventory status changes. Token and upgrade events refresh only the level or
 * the upgrade hint. Selection is shared by the cards, so selecting one first unselects the
 * recorded one. InventoryManager does the scrolling, the slot selection and the writing of slots,
 * and calls back to change a card's marks.
 */
#include "game/meta/inventory/inventory_weapon_button.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/global.h"
#include "engine/render/assets/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/follower.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text/text.h"
#include "game/game_references.h"
#include "game/meta/currencies/token_manager.h"
#include "game/meta/inventory/by_rarity.h"
#include "game/meta/inventory/inventory_manager.h"
#include "game/meta/onboarding/new_onboarding_manager.h"
#include "game/meta/upgrades/upgrade_manager.h"
#include "game/meta/upgrades/upgrade_popup.h"
#include "game/meta/vip/vip_manager.h"
#include "game/run/combat/turrets/turret_manager.h"
#include "game/run/combat/turrets/turret_so.h"
#include "game/run/save/save_manager.h"
#include "game/shell/menu/menu_ui_manager.h"

namespace game {

namespace {

// One instance serves all cards. The accessors return references, so callers, InventoryManager
// among them, write to it directly.
struct InventoryWeaponButtonState {
  engine::Ref<InventoryWeaponButton> CurrentlySelectedWeapon;
  bool SlotSelectionOngoing = false;
};

}  // namespace

engine::Ref<InventoryWeaponButton>& InventoryWeaponButton::CurrentlySelectedWeapon() {
  return engine::Global<InventoryWeaponButtonState>().CurrentlySelectedWeapon;
}
bool& InventoryWeaponButton::SlotSelectionOngoing() {
  return engine::Global<InventoryWeaponButtonState>().SlotSelectionOngoing;
}

namespace {

// Each weight exceeds the sum of those that may stand below it. Slot 0 gives 32, more than slot 1
// with the top rarity, 16 + 4 = 20. Slot 2 alone gives 8 and beats an unequipped card of rarity
// weight 4. VIP at 64 beats 32 + 4 = 36. New weights have to keep these gaps.
constexpr int kVipOrder = 64;
constexpr int kSlotOrder[] = {32, 16, 8};
constexpr int kRarityOrder[] = {0, 1, 2, 4};
// The slot searches below stop at this count, while InventoryManager bounds its slots by the
// pedestals, so the two numbers have to agree.
constexpr int kSlotCount = std::size(kSlotOrder);
constexpr engine::Color kDisabledText{0.5607843f, 0.5607843f, 0.5607843f, 1};

}  // namespace

void InventoryWeaponButton::Describe(engine::Type<InventoryWeaponButton>& type) {
  using Self = InventoryWeaponButton;
  type.Field("turretType", &Self::turretType);
  type.Field("VIPWeapon", &Self::VIPWeapon);
  type.Field("Anchor", &Self::Anchor);
  type.Field("onboardingPositionConstraint", &Self::onboardingPositionConstraint).Default("*");
  type.Field("onboardingButtonUpgradeTransform", &Self::onboardingButtonUpgradeTransform);
  type.Field("button", &Self::button);
  type.Field("background", &Self::background);
  type.Field("commonBackground", &Self::commonBackground);
  type.Field("rareBackground", &Self::rareBackground);
  type.Field("epicBackground", &Self::epicBackground);
  type.Field("legendaryBackground", &Self::legendaryBackground);
  type.Field("icon", &Self::icon);
  type.Field("element", &Self::element);
  type.Field("title", &Self::title);
  type.Field("level", &Self::level);
  type.Field("levelSquare", &Self::levelSquare);
  type.Field("lockImage", &Self::lockImage);
  type.Field("lockedText", &Self::lockedText);
  type.Field("lockedBackground", &Self::lockedBackground);
  type.Field("questionMark", &Self::questionMark);
  type.Field("VIPLock", &Self::VIPLock);
  type.Field("notifUpgrade", &Self::notifUpgrade);
  type.Field("selectEquipTransform", &Self::selectEquipTransform);
  type.Field("selectEquipImage", &Self::selectEquipImage);
  type.Field("shadowSelectEquipImage", &Self::shadowSelectEquipImage);
  type.Field("selectedSprite", &Self::selectedSprite);
  type.Field("unselectedSprite", &Self::unselectedSprite);
  type.Field("equippedText", &Self::equippedText);
  type.Field("OffsetMaxYEquipped", &Self::OffsetMaxYEquipped);
  type.Field("OffsetMaxYUnequipped", &Self::OffsetMaxYUnequipped);
  type.Field("OffsetMinYOpen", &Self::OffsetMinYOpen);
  type.Field("OffsetMinYClosed", &Self::OffsetMinYClosed);
  type.Field("actions", &Self::actions);
  type.Field("infoTMP", &Self::infoTMP);
  type.Field("equipTMP", &Self::equipTMP);
  type.Field("equipButton", &Self::equipButton);
  type.Field("equipImage", &Self::equipImage);
  type.Field("yellowButtonImage", &Self::yellowButtonImage);
  type.Field("greyButtonImage", &Self::greyButtonImage);
  type.Operation("OnClick_SelectButton", &Self::OnClick_SelectButton);
  type.Operation("OnClick_OpenInfoPopup", &Self::OnClick_OpenInfoPopup);
  type.Operation("OnClick_ButtonEquip", &Self::OnClick_ButtonEquip);
}

void InventoryWeaponButton::Sort(std::vector<engine::Ref<InventoryWeaponButton>>& buttons) {
  // Sorts upwards, and then each card in turn is made the first sibling, so the highest value ends
  // up in front: 4, 8, 64 appears as 64, 8, 4. The stable sort keeps cards of equal value in the
  // same order from one call to the next.
  std::ranges::stable_sort(buttons, {}, [](const InventoryWeaponButton* button) { return button->OrderValue(); });
  for (InventoryWeaponButton* button : buttons) button->GetObject().SetAsFirstSibling();
}

// Needs turretType to be set already, and subscribes to the events, so it is meant to run once per
// card.
void InventoryWeaponButton::Init() {
  initialized = true;
  TokenManager::Instance()->onTokenChanged.Subscribe(this, &InventoryWeaponButton::OnTokenChanged);
  UpgradeManager::Instance()->onTurretUpgraded.Subscribe(this, &InventoryWeaponButton::OnTurretUpgraded);
  VIPManager::onTurretInventoryStatusChanged().Subscribe(this, &InventoryWeaponButton::OnTurretInventoryStatusChanged);

  const TurretSO& turret = *References().turretManager->Definition(turretType);
  GetObject().SetName(turretType.ToString());
  icon->SetSprite(turret.icon);
  title->SetText(turret.title);
  element->SetSprite(turret.elementIcon);
  element->SetEnabled(turret.elementIcon != nullptr);
  background->SetSprite(
      ByRarity(turretType.rarity, commonBackground, rareBackground, epicBackground, legendaryBackground));
  // This reads the equipped label as the prefab left it; SetAppearance then sets the label and the
  // image from the real state.
  SetSelectedVisual(false);
  SetAppearance();
}

void InventoryWeaponButton::OnEnable() {
  // A card can be enabled before Init has given it a turret's look. Later on, enabling picks up
  // what changed while it was hidden.
  if (initialized) SetAppearance();
}

// There are four looks. An owned turret is shown in full, unless it awaits VIP: then it keeps its
// icon but has the VIP lock instead of title and level. One not owned is a black, unclickable
// silhouette, or, for the VIP weapon, a question mark with a title. Both VIP looks stay clickable,
// so that a click can open the VIP popup.
void InventoryWeaponButton::SetAppearance() {
  const bool isOwned = !Locked();
  const bool isUsable = isOwned && !AwaitsVIP();
  const bool isSilhouette = !isOwned && !VIPWeapon;
  const bool isMystery = !isOwned && VIPWeapon;

  button->SetInteractable(!isSilhouette);
  icon->SetColor(isOwned ? engine::Color::White() : isMystery ? engine::Color::Clear() : engine::Color::Black());
  title->GetObject().SetActive(isUsable || isMystery);
  lockImage->SetActive(isSilhouette);
  lockedText->SetActive(isSilhouette);
  lockedBackground->SetActive(isSilhouette);
  questionMark->SetActive(isMystery);
  VIPLock->SetActive(isOwned && !isUsable);
  levelSquare->SetActive(isUsable);
  ShowLevel();
  // A VIP turret may still fill a slot after the subscription ends; its card is then not marked as
  // equipped.
  SetEquippedVisual(isUsable && Equipped());
  SetUpgradableVisual(Upgradable());
}

void InventoryWeaponButton::ShowLevel() {
  level->SetText(fmt::format("Level {}", UpgradeManager::Instance()->GetTotalLevel(turretType)));
}

// Selection moves the lower edge of the frame and SetEquippedVisual the upper one, so neither
// undoes the other. The frame image is needed for both, so each method asks for the other state
// before hiding it.
void InventoryWeaponButton::SetSelectedVisual(bool selected) {
  const auto bottom = static_cast<float>(selected ? OffsetMinYOpen : OffsetMinYClosed);
  selectEquipTransform->SetOffsetMin({selectEquipTransform->OffsetMin().x, bottom});
  selectEquipImage->SetSprite(selected ? selectedSprite : unselectedSprite);
  selectEquipImage->SetEnabled(selected || equippedText->IsActiveSelf());
  shadowSelectEquipImage->SetEnabled(selected);
  actions->SetActive(selected);
}

void InventoryWeaponButton::SetEquippedVisual(bool equipped) {
  const auto top = static_cast<float>(equipped ? OffsetMaxYEquipped : OffsetMaxYUnequipped);
  selectEquipTransform->SetOffsetMax({selectEquipTransform->OffsetMax().x, top});
  // Reads the Selected flag, which therefore has to be current before this call.
  selectEquipImage->SetEnabled(equipped || Selected);
  equippedText->SetActive(equipped);
}

void InventoryWeaponButton::SetUpgradableVisual(bool upgradable) {
  infoTMP->SetText(upgradable ? "upgrade" : "info");
  notifUpgrade->SetActive(upgradable);
}

void InventoryWeaponButton::OnClick_SelectButton() {
  if (AwaitsVIP()) {
    References().MenuUIManager->OpenVIPPopup();
    return;
  }
  // Comes before the check below, so that clicking the selected card again still ends a slot
  // selection.
  References().InventoryManager->CancelSlotSelection();
  if (Selected) return;
  // No need to clear the shared selection here, as Select overwrites it at once.
  if (CurrentlySelectedWeapon()) CurrentlySelectedWeapon()->Unselect(false);
  Select();
  ShowEquipControl();
}

void InventoryWeaponButton::ShowEquipControl() {
  // The last equipped turret can't be taken off: with one slot filled the control is grey and
  // disabled, with two it works.
  const bool isLastEquipped = Equipped() && NumberOfTurretsEquipped() == 1;
  equipTMP->SetText(Equipped() ? "unequip" : "equip");
  equipTMP->SetColor(isLastEquipped ? kDisabledText : engine::Color::White());
  equipImage->SetSprite(isLastEquipped ? greyButtonImage : yellowButtonImage);
  equipButton->SetInteractable(!isLastEquipped);
}

void InventoryWeaponButton::Select() {
  Selected = true;
  // During the onboarding highlight the panel already hangs under the tutorial's parent and has to
  // stay there.
  if (!OnboardingButton) LiftTo(*References().InventoryManager->SelectedTurretRoot);
  // Opens the actions before they are measured below.
  SetSelectedVisual(true);
  CurrentlySelectedWeapon() = this;
  // Where the list is short, as above a tall banner, the card's actions may lie below its end.
  const engine::Rect card = engine::ui::Rectangle::Of(GetObject())->ScreenRect();
  const engine::Rect below = engine::ui::Rectangle::Of(*actions)->ScreenRect();
  // Spans both rectangles: a card from 300 to 500 with actions from 220 to 310 gives 220 to 500, a
  // height of 280.
  const float bottom = std::min(card.y, below.y), top = std::max(card.Max().y, below.Max().y);
  References().InventoryManager->ScrollToShow({card.x, bottom, card.width, top - bottom});
  if (Progress().onboardingStep == NewOnboardingManager::AskToOpenUpgradeTab) {
    References().newOnboarding->askToOpenUpgradeTabStepClass->OnClassicTurretButtonClicked();
  }
}

// With false the shared selection is left as it is, for a caller that replaces it or has no say in
// it.
void InventoryWeaponButton::Unselect(bool noWeaponSelected) {
  Selected = false;
  // The follower is switched off before the panel returns to its card, where it sits at the origin
  // again.
  onboardingPositionConstraint->SetEnabled(false);
  Anchor->SetParent(&GetObject());
  Anchor->SetLocalPosition(engine::Vec3(0));
  SetSelectedVisual(false);
  if (noWeaponSelected) CurrentlySelectedWeapon() = nullptr;
}

// Only the panel changes its parent. The card's own object keeps its place in the list, and the
// follower targets it, so the panel stays with the card.
void InventoryWeaponButton::LiftTo(engine::Object& parent) {
  Anchor->SetParent(&parent);
  onboardingPositionConstraint->SetTarget(&GetObject());
  onboardingPositionConstraint->SetEnabled(true);
}

void InventoryWeaponButton::OnClick_OpenInfoPopup() { References().InventoryManager->UpgradePopup->Open(turretType); }

void InventoryWeaponButton::OnClick_ButtonEquip() {
  InventoryManager& inventory = *References().InventoryManager;
  if (!Equipped()) {
    // The card stays selected, because the slot click reads the turret to equip from the shared
    // selection.
    inventory.StartSlotSelection();
    return;
  }
  inventory.UnequipTurret(EquippedSlot());
  Unselect(true);
  SetEquippedVisual(false);
}

void InventoryWeaponButton::Onboarding_StartHighlight(engine::Object* parent) {
  // Select reads this flag, so a click during the highlight leaves the panel under the given
  // parent.
  OnboardingButton = true;
  LiftTo(*parent);
}

void InventoryWeaponButton::Onboarding_StopHighlight() {
  OnboardingButton = false;
  Unselect(false);
}

bool InventoryWeaponButton::Locked() const { return !Progress().turretsOwnedDic.contains(turretType); }

bool InventoryWeaponButton::AwaitsVIP() const { return VIPWeapon && !Purchases().VIPActive; }

// Gives the first slot that holds this turret, or -1 if none does.
int InventoryWeaponButton::EquippedSlot() const {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (EquippedTurret(slot) == turretType) return slot;
  }
  return -1;
}

int InventoryWeaponButton::NumberOfTurretsEquipped() {
  int count = 0;
  // Each comparison adds 0 or 1, so two filled slots and an empty one count 2.
  for (int slot = 0; slot < kSlotCount; ++slot) count += EquippedTurret(slot) != TurretType::None;
  return count;
}

// A card in slot 1 with rarity weight 2 gets 16 + 2 = 18. The equipped check comes first, since
// the slot would otherwise be -1 and no valid index.
int InventoryWeaponButton::OrderValue() const {
  return (turretType.model == Model::VIP ? kVipOrder : 0) + (Equipped() ? kSlotOrder[EquippedSlot()] : 0) +
         kRarityOrder[static_cast<std::size_t>(turretType.rarity)];
}

bool InventoryWeaponButton::Upgradable() {
  // Stores the answer as well as returning it; OnTokenChanged relies on the stored value to skip
  // needless checks.
  return lastKnownUpgradableStatus = !AwaitsVIP() && UpgradeManager::Instance()->CanAffordAnyUpgrade(turretType);
}

// While nothing was affordable, only the track of the changed balance can have become so.
void InventoryWeaponButton::OnTokenChanged(Token token) {
  // If something was affordable before, a spent balance may have ended that, so all tracks are
  // checked again.
  if (lastKnownUpgradableStatus || UpgradeManager::Instance()->CanAffordUpgrade(token, turretType)) {
    SetUpgradableVisual(Upgradable());
  }
}

void InventoryWeaponButton::OnTurretUpgraded(TurretType upgraded) {
  // The event reaches every subscribed card, and only the one of this turret has a new level to
  // show.
  if (upgraded != turretType) return;
  ShowLevel();
  SetUpgradableVisual(Upgradable());
}

void InventoryWeaponButton::OnTurretInventoryStatusChanged(TurretType changed) {
  // Redraws the card where it is; moving it to the owned group is left to ReorderWeaponButtons.
  if (changed == turretType) SetAppearance();
}

}  // namespace game
