/*
 * Turns each subscription notice from the store into game state. OnVIPBinded first refreshes the
 * flag, the prices and the shop entries, and then either sets up the features or takes the VIP
 * turret out of its slot. vipActivatedThisSession lets the set-up run once and ends the handling
 * of later notices early. Changes to turrets are written first and then announced through two
 * static events.
 */
#include "game/meta/vip/vip_manager.h"

#include <algorithm>

#include "engine/core/calendar.h"
#include "engine/core/global.h"
#include "game/game_references.h"
#include "game/meta/currencies/gem_manager.h"
#include "game/meta/onboarding/tutorial_gates.h"
#include "game/meta/vip/vip_daily_recap_popup.h"
#include "game/meta/vip/vip_popup.h"
#include "game/run/boosters/booster_manager.h"
#include "game/run/combat/turrets/turret_manager.h"
#include "game/run/combat/turrets/turret_so.h"
#include "game/run/save/save_manager.h"
#include "sdk/core/pelko_korvel.h"

namespace game {

namespace {

// Kept in global state and not in the component, so the static accessors work without a VIPManager
// instance.
struct VIPManagerState {
  engine::Event<TurretType> onTurretInventoryStatusChanged;
  engine::Event<TurretType, int> onTurretEquippedChanged;
};

}  // namespace

engine::Event<TurretType>& VIPManager::onTurretInventoryStatusChanged() {
  return engine::Global<VIPManagerState>().onTurretInventoryStatusChanged;
}
engine::Event<TurretType, int>& VIPManager::onTurretEquippedChanged() {
  return engine::Global<VIPManagerState>().onTurretEquippedChanged;
}

namespace {

constexpr TurretType kVIPTurret{Model::VIP, Rarity::Legendary};
constexpr int kDailyGems = 15;
constexpr int kDailyBoosters = 2;

/// The first owned turret that is in no slot, or none.
TurretType SpareTurret() {
  for (const TurretSO* owned : References().turretManager->OwnedTurretDefinitions()) {
    if (VIPManager::TurretEquippedIndex(owned->type) < 0) return owned->type;
  }
  return TurretType::None;
}

}  // namespace

void VIPManager::Describe(engine::Type<VIPManager>& type) {
  type.Field("VIPDailyRecapPopups", &VIPManager::VIPDailyRecapPopups);
  type.Field("VIPShopCategrory", &VIPManager::VIPShopCategrory);
  type.Field("menuButton", &VIPManager::menuButton);
  type.Field("VIPPopup", &VIPManager::VIPPopup).Default("*");
  type.Operation("CloseRecapPopups", &VIPManager::CloseRecapPopups);
}

void VIPManager::OnCreate() { PurchaseManager::onVipSubscriptionsBinded().Subscribe(this, &VIPManager::OnVIPBinded); }

void VIPManager::OnVIPBinded(bool isSubscribed, ProductState productState,
                             const std::optional<platform::Product>& weeklyProduct,
                             const std::optional<platform::Product>& monthlyProduct) {
  // This and the lines down to the early return run on every notice, so the flag, the prices and
  // the buttons keep following the store after the set-up.
  Purchases().VIPActive = isSubscribed;
  // A product may be missing from a notice; its label then keeps the price it had.
  if (weeklyProduct) VIPPopup->SetWeeklyPrice(weeklyProduct->priceString);
  if (monthlyProduct) VIPPopup->SetMonthlyPrice(monthlyProduct->priceString);
  VIPShopCategrory->SetActive(!isSubscribed);
  menuButton->SetActive(!isSubscribed);

  // Later notices of the session stop here whatever they report, so neither the set-up nor the
  // removal of the turret runs after it.
  if (vipActivatedThisSession) return;
  if (isSubscribed) {
    SetUpFeatures(productState);
  } else {
    UnequipVIPTurret();
  }
}

void VIPManager::SetUpFeatures(ProductState productState) {
  vipActivatedThisSession = true;
  // Only a fresh purchase closes the offer; with any other state the popup is left as it is.
  if (productState == ProductState::Purchased) VIPPopup->Close();
  References().turretManager->AddTurret(kVIPTurret, 0, 0, 0, false);
  // Raised after the turret was added, so that listeners already find it among the owned ones.
  onTurretInventoryStatusChanged().Raise(kVIPTurret);
  if (engine::Calendar::IsNewDate(Purchases().lastVIPDailyClaimed)) GiveDailyGift();
  sdk::PelkoKorvel::Bridge().HideBanner();
  PurchaseManager::Instance()->SetRemoveAdsButtonsAvailability();
}

void VIPManager::GiveDailyGift() {
  // Stamping the date is what makes the test in SetUpFeatures fail for the rest of the day, so a
  // second launch gives no second gift.
  engine::Calendar::Stamp(Purchases().lastVIPDailyClaimed);
  GemManager::Instance()->AddGems(kDailyGems, "reward", "VIP");
  const std::vector<BoosterType> boosters = References().BoosterManager->AddRandomBoosters(kDailyBoosters);
  // The gems and boosters are already credited at this point: during the tutorial the player gets
  // the gift but no popup.
  if (!IsPastBasicTutorial()) return;
  for (const auto& popup : VIPDailyRecapPopups) popup->Open(boosters, kDailyGems);
}

void VIPManager::UnequipVIPTurret() {
  const int slot = TurretEquippedIndex(kVIPTurret);
  if (slot < 0) return;
  // Must be looked up while the VIP turret is still in its slot. Once that slot was overwritten,
  // the VIP turret would itself count as spare. With slots A, VIP, C and a further owned D, D
  // takes slot 1.
  const TurretType replacement = SpareTurret();
  Progress().turretsEquiped[slot] = replacement;
  onTurretInventoryStatusChanged().Raise(kVIPTurret);
  onTurretInventoryStatusChanged().Raise(replacement);
  // The slot was written before any of the events, so listeners that read the slots see the new
  // holder.
  onTurretEquippedChanged().Raise(replacement, slot);
}

int VIPManager::TurretEquippedIndex(TurretType turret) {
  const auto& slots = Progress().turretsEquiped;
  const auto found = std::ranges::find(slots, turret);
  // The position is found by comparing whole types, so searching for TurretType::None gives the
  // first empty slot.
  return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

void VIPManager::CloseRecapPopups() {
  for (const auto& popup : VIPDailyRecapPopups) popup->Close();
}

}  // namespace game
