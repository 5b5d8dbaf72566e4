/*
 * Keeps the stock of boosters in the save and applies their effects. TriggerBooster checks stock
 * and enemies, lets ApplyEffect act, and only then takes one from the stock, so a refused use
 * costs nothing. Buffs are plain values held here with no timer of their own: the run's slot calls
 * EndTimedBuff when the time is up, and OnExitState_InGame resets them all. AddBooster commits
 * each change of stock and raises onBoosterQuantityChanged, from which slots and list entries
 * refresh their counts.
 */
#include "game/run/boosters/booster_manager.h"

#include <fmt/format.h>

#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/core/saturating.h"
#include "engine/motion/tween.h"
#include "engine/render/drawables/particle_system.h"
#include "game/meta/missions/daily_mission_events_manager.h"
#include "game/run/board/grid/grid_manager.h"
#include "game/run/board/toy_manager.h"
#include "game/run/board/tutorial_step.h"
#include "game/run/boosters/booster_in_game_slot.h"
#include "game/run/boosters/booster_screen.h"
#include "game/run/boosters/booster_so.h"
#include "game/run/combat/enemies/enemy_pool.h"
#include "game/run/combat/turrets/turret_manager.h"
#include "game/run/save/save_manager.h"
#include "game/shell/analytics/studio_analytics.h"

namespace game {

namespace {

// Held outside any instance, as the static AddBooster raises the event without one.
struct BoosterManagerState {
  engine::Event<BoosterType> onBoosterQuantityChanged;
};

}  // namespace

engine::Event<BoosterType>& BoosterManager::onBoosterQuantityChanged() {
  return engine::Global<BoosterManagerState>().onBoosterQuantityChanged;
}

namespace {

/// The flash is on screen before the enemies fall.
constexpr float kNukeDelay = 0.05f;

}  // namespace

void BoosterManager::Describe(engine::Type<BoosterManager>& type) {
  type.Field("boosterSOList", &BoosterManager::boosterSOList);
  type.Field("BoosterSlots", &BoosterManager::BoosterSlots);
  type.Field("BoosterScreen", &BoosterManager::BoosterScreen).Default("/*");
  type.Field("boostDamageValue", &BoosterManager::boostDamageValue);
  type.Field("boostFireRateValue", &BoosterManager::boostFireRateValue);
  type.Field("boostAmmoProductionValue", &BoosterManager::boostAmmoProductionValue);
  type.Field("FreezeFX", &BoosterManager::FreezeFX);
  type.Field("NukeFX", &BoosterManager::NukeFX);
  type.Field("PoisonFX", &BoosterManager::PoisonFX);
  type.Operation("OnExitState_InGame", &BoosterManager::OnExitState_InGame);
}

void BoosterManager::OnCreate() {
  // Filled before OnStart, where the slots' Init already calls Definition. If two boosters in the
  // list share a type, emplace keeps the first.
  for (BoosterSO* booster : boosterSOList) BoosterSOs.emplace(booster->type, booster);
}

void BoosterManager::OnStart() {
  BoosterScreen->Init(boosterSOList);
  for (BoosterInGameSlot* slot : BoosterSlots) slot->Init();
}

BoosterSO* BoosterManager::Definition(BoosterType type) const {
  const auto found = BoosterSOs.find(type);
  return found == BoosterSOs.end() ? nullptr : found->second.Get();
}

int BoosterManager::Quantity(BoosterType type) {
  const BoosterSaveData* stock = Progress().boostersOwnedDic.Find(type);
  // A kind without a record counts as 0.
  return stock ? stock->quantity : 0;
}

void BoosterManager::AddBooster(BoosterType boosterType, int quantity) {
  BoosterSaveData& stock = Progress().boostersOwnedDic[boosterType];
  // Set each time, because operator[] may just have created the record.
  stock.type = boosterType;
  // The quantity may be negative: TriggerBooster passes -1. Nothing here stops at 0, so a caller
  // that takes from the stock must check it first. A sum too large for the type stays at the
  // limit.
  stock.quantity = engine::SaturatingAdd(stock.quantity, quantity);
  SaveManager::Commit();
  // Raised after the change, since listeners read the stock again through Quantity.
  onBoosterQuantityChanged().Raise(boosterType);
}

std::vector<BoosterType> BoosterManager::AddRandomBoosters(int quantity) {
  // Relies on the order of the enum: a kind placed before FreezeAll or after FillBoardBoxes would
  // not be drawn.
  constexpr int kFirst = static_cast<int>(BoosterType::FreezeAll),
                kLast = static_cast<int>(BoosterType::FillBoardBoxes);
  std::vector<BoosterType> drawn;
  for (int i = 0; i < quantity; ++i) {
    // The added 1 brings the last kind into the draw. Draws are independent, so the same kind can
    // come up several times.
    drawn.push_back(static_cast<BoosterType>(engine::Random::Range(kFirst, kLast + 1)));
    AddBooster(drawn.back(), 1);
  }
  return drawn;
}

bool BoosterManager::TriggerBooster(BoosterType boosterType, int boosterSlot) {
  if (Quantity(boosterType) <= 0 || EnemyPool::Instance()->activeEnemies().empty()) return false;
  if (!ApplyEffect(boosterType, boosterSlot)) return false;

  // Stored before AddBooster commits, so the cool-down and the smaller stock are saved together. A
  // run left during the buff therefore still owes the whole cool-down.
  Progress().boostersOwnedDic[boosterType].remainingCooldown = Definition(boosterType)->Cooldown();
  AddBooster(boosterType, -1);
  StudioAnalytics::TrackDesignEventWithPlaytime(fmt::format("Booster:{}:Used", engine::EnumName(boosterType)));
  NewOnboardingManager* tutorial = TutorialAt(NewOnboardingManager::AskToUseBooster);
  // Must come after ApplyEffect, because Nuke reads the current step to decide whether the enemies
  // pay.
  if (tutorial && boosterType == BoosterType::NukeAll) tutorial->NextStep();
  References().DailyMissionEventsManager->TriggerMissionEvent_OnBoosterUsed();
  return true;
}

// Returns whether the booster took effect. Besides None, only FillBoardBoxes can return false.
bool BoosterManager::ApplyEffect(BoosterType type, int boosterSlot) {
  switch (type) {
    case BoosterType::FreezeAll:
      EnemyPool::Instance()->FreezeAllEnemies();
      FreezeFX->Play();
      return true;
    case BoosterType::PoisonAll:
      EnemyPool::Instance()->PoisonAllEnemies();
      PoisonFX->Play();
      return true;
    case BoosterType::NukeAll:
      Nuke();
      return true;
    case BoosterType::BoostDamage:
      // Assigned, not multiplied, so buffs do not stack: with the default of 2, a second use
      // during the first leaves 2, not 4.
      BoostDamage = boostDamageValue;
      References().turretManager->SetDamageFX(true);
      return true;
    case BoosterType::BoostFireRate:
      BoostFireRate = boostFireRateValue;
      References().turretManager->SetFireRateFX(true);
      return true;
    case BoosterType::BoostAmmoProduction:
      BoostAmmoProduction = boostAmmoProductionValue;
      return true;
    case BoosterType::FillBoardBoxes:
      return FillBoard(boosterSlot);
    case BoosterType::None:
      break;
  }
  return false;
}

void BoosterManager::Nuke() {
  NukeFX->Play();
  // Read now and captured, because TriggerBooster calls NextStep before the delayed call runs.
  // Read inside the lambda, the step could already have moved on, and the tutorial's nuke would
  // give money.
  const bool giveMoney = Progress().onboardingStep != NewOnboardingManager::AskToUseBooster;
  engine::tween::DelayedCall(this, kNukeDelay, [giveMoney] {
    EnemyPool::Instance()->NukeAllEnemies(giveMoney);
  }).Unscaled();
}

bool BoosterManager::FillBoard(int boosterSlot) const {
  ButtonToy::GridManager& grid = ButtonToy::ToyManager::Instance()->GridManager();
  if (!grid.OnSlotIsFree()) {
    BoosterSlots[boosterSlot]->FillBoardWarningMessage();
    return false;
  }
  // Refused without the warning, which is kept for a board that fails the check above.
  if (!grid.CanFillBoardWithBoxes()) return false;
  grid.FillBoardWithBoxes();
  return true;
}

// Kinds without a timed buff match nothing here, so a slot can call this for whatever booster it
// holds.
void BoosterManager::EndTimedBuff(BoosterType type) {
  if (type == BoosterType::BoostDamage) End_BoostDamage();
  if (type == BoosterType::BoostFireRate) End_BoostFireRate();
  if (type == BoosterType::BoostAmmoProduction) End_BoostAmmoProduction();
}

void BoosterManager::End_BoostDamage() {
  // 1 is neutral for a factor. Ammo production is an added amount, so it goes back to 0 instead.
  BoostDamage = 1;
  References().turretManager->SetDamageFX(false);
}

void BoosterManager::End_BoostFireRate() {
  BoostFireRate = 1;
  References().turretManager->SetFireRateFX(false);
}

// Each call writes a fixed neutral value whether or not its buff is active, so it does not matter
// if a slot's own OnExitInGameState runs before or after this.
void BoosterManager::OnExitState_InGame() {
  End_BoostDamage();
  End_BoostFireRate();
  End_BoostAmmoProduction();
}

void BoosterManager::ShowBoosterSlots() const {
  // Forces nothing into view: each slot reads the onboarding step again and shows or hides itself.
  for (BoosterInGameSlot* slot : BoosterSlots) slot->SetVisuals();
}

}  // namespace game
