/*
 * Keeps the player's turret collection and decides what stands in the three slots. OnLoaded
 * indexes the definitions by type, and OnCreate relies on that index to repair the saved equipment
 * and make sure that something is equipped. Entering a run or changing the equipment leads to
 * EquipSlot, which hands a definition or null to the slot's turret. Ownership and upgrade levels
 * live in the saved progress, while the waves that open the second and third slots are global
 * state filled by ReadUnlockConditions.
 */
#include "game/run/combat/turrets/turret_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/assets/sprite.h"
#include "engine/render/drawables/particle_system.h"
#include "game/game_references.h"
#include "game/meta/inventory/inventory_manager.h"
#include "game/meta/inventory/turret_3d_preview_manager.h"
#include "game/meta/inventory/turret_pedestal.h"
#include "game/meta/vip/vip_manager.h"
#include "game/run/balancing/dvr.h"
#include "game/run/combat/turrets/turret.h"
#include "game/run/combat/turrets/turret_so.h"
#include "game/run/combat/turrets/unlock_conditions.h"
#include "game/run/save/save_manager.h"
#include "game/run/worlds/chapter_manager.h"
#include "game/shell/analytics/studio_analytics.h"

namespace game {

namespace {

// These thresholds hold until ReadUnlockConditions finds usable ones to replace them.
struct TurretManagerState {
  ChapterWavePair SecondTurretWave{1, 1};
  ChapterWavePair ThirdTurretWave{1, 1};
};

}  // namespace

ChapterWavePair& TurretManager::SecondTurretWave() { return engine::Global<TurretManagerState>().SecondTurretWave; }
ChapterWavePair& TurretManager::ThirdTurretWave() { return engine::Global<TurretManagerState>().ThirdTurretWave; }

namespace {

constexpr TurretType kStarterTurret{Model::Classic, Rarity::Common};

bool IsEmpty(TurretType slot) { return slot.model == Model::None; }

bool IsOwned(TurretType type) { return Progress().turretsOwnedDic.contains(type); }

ChapterWavePair ThresholdOf(int slotIndex) {
  // The first slot has no threshold, and every index but 1 gets that of the third slot; callers
  // should pass 1 or 2.
  return slotIndex == 1 ? TurretManager::SecondTurretWave() : TurretManager::ThirdTurretWave();
}

// Reaching the threshold exactly is enough.
bool IsSlotOpen(int slotIndex) { return Progress().bestChapterWave >= ThresholdOf(slotIndex); }

void Own(const TurretSO& definition, int damageLevel, int fireRateLevel, int healthLevel) {
  // This replaces a whole record, levels and health included, so callers first check that the
  // turret is not owned yet. The health stored is that of the level, without power-ups.
  Progress().turretsOwnedDic[definition.type] = {damageLevel, fireRateLevel, healthLevel,
                                                 definition.Health(healthLevel)};
}

// A wreck keeps no glow: it may have fallen while the booster ran.
void ShowGlow(const Turret& turret, engine::ParticleSystem& glow, bool visible) {
  if (!visible) {
    // Clearing ignores the state of the turret, so it also reaches a wreck or an empty slot.
    glow.StopAndClear();
  } else if (turret.IsStanding()) {
    glow.Play();
  }
}

}  // namespace

void TurretManager::Describe(engine::Type<TurretManager>& type) {
  // The menu finds the collection in order when it is created.
  type.Order(-40);
  type.Field("turrets", &TurretManager::turrets);
  type.Field("turretDefinitions", &TurretManager::turretDefinitions);
  type.Field("commonBadge", &TurretManager::commonBadge);
  type.Field("rareBadge", &TurretManager::rareBadge);
  type.Field("epicBadge", &TurretManager::epicBadge);
  type.Field("legendaryBadge", &TurretManager::legendaryBadge);
  type.Operation("StateEvent_OnEnter_InGame", &TurretManager::StateEvent_OnEnter_InGame);
}

void TurretManager::OnLoaded() {
  for (TurretSO* definition : turretDefinitions) TurretsDictionary.emplace(definition->type, definition);
}

void TurretManager::OnCreate() {
  if (Progress().turretsOwnedDic.empty()) {
    engine::Log::Info("TEST: no turret found in dictionary");
    GrantStarterTurret();
  }
  // This comes before the test below because it may empty the last filled slot. If the one
  // equipped turret has lost its definition, its slot is emptied here and then receives the
  // starter turret.
  EmptyUnusableSlots();
  if (std::ranges::all_of(Progress().turretsEquiped, IsEmpty)) {
    engine::Log::Info("TEST: no turret equiped");
    GrantStarterTurret();
  }

  VIPManager::onTurretEquippedChanged().Subscribe(this, &TurretManager::EquipSlot);
  // The thresholds have to be known before OnStart locks the pedestals by them.
  ReadUnlockConditions();
}

void TurretManager::GrantStarterTurret() {
  SaveContainer::Progression& saved = Progress();
  // An owned starter turret keeps its record; creating it again would overwrite its levels.
  // Otherwise turretDefinitions has to contain the starter type, since its definition is read
  // here.
  if (!IsOwned(kStarterTurret)) {
    // Earlier versions of the app kept the levels by slot.
    Own(*Definition(kStarterTurret), saved.damageUpgradeLevel[0], saved.fireRateUpgradeLevel[0],
        saved.healthUpgradeLevel[0]);
  }
  saved.turretsEquiped[0] = kStarterTurret;
}

void TurretManager::EmptyUnusableSlots() {
  // A turret without a definition is reported but stays in the save; just the slots that use it
  // are emptied.
  for (const auto& [type, record] : Progress().turretsOwnedDic) {
    if (!Definition(type)) engine::Log::Warning("Owned turret {} has no definition.", type.ToString());
  }
  // The slots are taken by reference, so emptying one changes the saved equipment.
  for (TurretType& slot : Progress().turretsEquiped) {
    if (IsEmpty(slot) || (Definition(slot) && IsOwned(slot))) continue;
    engine::Log::Warning("Equipped turret {} is not owned or has no definition: its slot is emptied.", slot.ToString());
    slot = TurretType::None;
  }
}

void TurretManager::ReadUnlockConditions() {
  const auto wavesOfWorld = [](int world) { return References().ChapterManager->WaveNumber(world); };
  // When no conditions come out of the numbers, both thresholds keep their present values.
  if (const auto conditions = UnlockConditions::From(DVR::TURRETS_UNLOCK_CONDITIONS.Numbers(), wavesOfWorld)) {
    SecondTurretWave() = conditions->second;
    ThirdTurretWave() = conditions->third;
  }
}

void TurretManager::OnStart() {
  // The first slot is left out because it has no unlock condition.
  for (const int slotIndex : {1, 2}) {
    const auto [world, wave] = ThresholdOf(slotIndex);
    if (!IsSlotOpen(slotIndex)) References().Turret3DPreviewManager->Pedestals[slotIndex]->Lock(world, wave);
  }
}

TurretSO* TurretManager::Definition(TurretType type) const {
  // A lookup that adds nothing: an unknown type yields null, which callers use as the test for a
  // missing definition.
  const auto entry = TurretsDictionary.find(type);
  return entry == TurretsDictionary.end() ? nullptr : entry->second.Get();
}

std::vector<TurretSO*> TurretManager::OwnedTurretDefinitions() const {
  std::vector<TurretSO*> definitions;
  for (const auto& [type, record] : Progress().turretsOwnedDic) {
    // Owned turrets without a definition are left out, so the result can be shorter than the
    // collection but holds no null.
    if (TurretSO* definition = Definition(type)) definitions.push_back(definition);
  }
  return definitions;
}

engine::Sprite* TurretManager::GetRarityBadge(Rarity rarity) const {
  switch (rarity) {
    case Rarity::Common:
      return commonBadge;
    case Rarity::Rare:
      return rareBadge;
    case Rarity::Epic:
      return epicBadge;
    case Rarity::Legendary:
      return legendaryBadge;
  }
  return nullptr;
}

void TurretManager::AddTurret(TurretType type, int damageLevel, int fireRateLevel, int healthLevel, bool warnIfOwned) {
  // For an owned turret the levels passed in are ignored, so adding it twice cannot lower its
  // upgrades.
  if (IsOwned(type)) {
    if (warnIfOwned) engine::Log::Warning("Turret {} is already owned.", type.ToString());
    return;
  }
  const TurretSO* definition = Definition(type);
  if (!definition) {
    engine::Log::Error("Turret {} has no definition.", type.ToString());
    return;
  }
  Own(*definition, damageLevel, fireRateLevel, healthLevel);
  SaveManager::Commit();
  StudioAnalytics::TrackDesignEventWithPlaytime(
      fmt::format("Turret:Acquired:{}:World_{}", type.EventName(), Progress().currentChapterNumber));

  // The new turret goes into the first of the two later slots that is both open and empty, and the
  // return keeps it from filling the other one too. If neither is free, it just joins the
  // collection.
  for (const int slotIndex : {1, 2}) {
    if (IsSlotOpen(slotIndex) && IsEmpty(Progress().turretsEquiped[slotIndex])) {
      References().InventoryManager->SetTurretToIndex(type, slotIndex);
      return;
    }
  }
}

void TurretManager::DEBUG_AddTurret(Model model, Rarity rarity) {
  if (Definition({model, rarity})) AddTurret({model, rarity}, 0, 0, 0, true);
}

void TurretManager::UnlockTurretSlot(int slotIndex, int waveNumber) {
  // Slot indices start at 0, but analytics counts from 1: index 1 is reported as slot 2.
  StudioAnalytics::TrackDesignEventWithPlaytime(fmt::format("Turret:SlotUnlocked:{}:World_{}_Wave_{}", slotIndex + 1,
                                                            Progress().currentChapterNumber, waveNumber));
  References().Turret3DPreviewManager->Pedestals[slotIndex]->Unlock();
}

void TurretManager::StateEvent_OnEnter_InGame() {
  // Empty slots are passed on as well, since that is what hides their turrets.
  for (int slotIndex = 0; slotIndex < std::ssize(turrets); ++slotIndex) {
    EquipSlot(Progress().turretsEquiped[slotIndex], slotIndex);
  }
}

void TurretManager::EquipSlot(TurretType type, int slotIndex) {
  // A type that is not owned becomes null, which empties the slot.
  turrets[slotIndex]->InitTurretType(IsOwned(type) ? Definition(type) : nullptr);
}

Turret* TurretManager::RandomTarget() const {
  std::array<Turret*, 3> standing{};
  std::size_t count = 0;
  for (Turret* turret : turrets) {
    if (turret->IsStanding()) standing[count++] = turret;
  }
  // The standing turrets are packed at the front: if slots 0 and 2 stand, they fill the first two
  // entries and count is 2. With none standing, the first slot's turret is returned, which may be
  // a wreck, so the result does not tell whether a turret still stands.
  return count > 0 ? standing[engine::Random::Index(count)] : turrets[0].Get();
}

float TurretManager::CurrentHealthSum() const {
  float sum = 0;
  for (const Turret* turret : turrets) {
    // An empty slot has no definition to find its saved health by, so it must be skipped; a wreck
    // adds its 0.
    if (!turret->IsVoid) sum += turret->CurrentHealth();
  }
  return sum;
}

void TurretManager::UpdateAllTurretsHealth() {
  // The overload without a value raises health by the gain in maximum, and itself passes over
  // wrecks and empty slots.
  for (Turret* turret : turrets) turret->UpdateHealthBar();
}

void TurretManager::SetDamageFX(bool visible) {
  for (const Turret* turret : turrets) ShowGlow(*turret, *turret->DamageFX, visible);
}

void TurretManager::SetFireRateFX(bool visible) {
  for (const Turret* turret : turrets) ShowGlow(*turret, *turret->FireRateFX, visible);
}

}  // namespace game
