/*
 * Serves the permanent upgrades from one small table that ties each kind of token to its saved
 * level, its value function and its price list. Levels live in the saved progress; the manager
 * itself holds only the price tables, one of which is put in force at creation. Reads go through
 * RecordOf and LevelOf, which turn a turret without a usable record into level 0, so ownership has
 * to be asked separately. Upgrade is the path that raises a level: it writes the record, commits
 * the save and only then raises the two events.
 */
#include "game/meta/upgrades/upgrade_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "engine/core/text.h"
#include "engine/render/drawables/particle_system.h"
#include "game/game_references.h"
#include "game/meta/currencies/token_manager.h"
#include "game/meta/inventory/single_turret_3d_preview_manager.h"
#include "game/meta/missions/daily_mission_events_manager.h"
#include "game/meta/onboarding/new_onboarding_manager.h"
#include "game/meta/upgrades/upgrade_prices.h"
#include "game/run/balancing/dvr.h"
#include "game/run/combat/enemies/enemy_pool.h"
#include "game/run/combat/turrets/turret_manager.h"
#include "game/run/combat/turrets/turret_so.h"
#include "game/run/combat/waves/enemy_generator.h"
#include "game/run/power_ups/power_up_manager.h"
#include "game/run/save/save_manager.h"
#include "game/shell/analytics/studio_analytics.h"

namespace game {
namespace {

/// Where the level, the value and the prices of one track are kept.
struct Track {
  // The three pointers to members let one function serve every track: they are applied to a
  // TurretSaveData, a TurretSO and an UpgradePricesConfig only when a level, a value or a price is
  // needed.
  Token token;
  int TurretSaveData::*level;
  float (TurretSO::*value)(int level) const;
  engine::Ref<UpgradePriceSO> UpgradePricesConfig::*prices;
};

// The order of the rows does not matter, as lookups go by token and GetTotalLevel adds them all
// up. A further track needs a row here; without one its token counts as invalid.
constexpr Track kTracks[] = {
    {Token::Damage, &TurretSaveData::damageLevel, &TurretSO::Damage, &UpgradePricesConfig::damagePrice},
    {Token::FireRate, &TurretSaveData::fireRateLevel, &TurretSO::FireRate, &UpgradePricesConfig::fireRatePrice},
    {Token::Health, &TurretSaveData::healthLevel, &TurretSO::Health, &UpgradePricesConfig::healthPrice},
};

// The result points into the constant table, so it stays valid and must not be freed; a token
// without a row gives null.
const Track* FindTrack(Token token) {
  const auto track = std::ranges::find(kTracks, token, &Track::token);
  return track == std::end(kTracks) ? nullptr : track;
}

// For callers that treat an unknown token as an error. UpgradeMaxed and the price functions use
// the quiet FindTrack and answer in their own way.
const Track* FindTrackOrComplain(Token token) {
  const Track* track = FindTrack(token);
  if (!track) engine::Log::Error("Upgrade type is not valid to return upgrade index.");
  return track;
}

/// Null for a turret that is not owned or has no definition.
TurretSaveData* RecordOf(TurretType turret) {
  // Held by reference, so the pointer returned below leads into the saved progress itself, and
  // Upgrade changes the save by writing through it.
  auto& owned = Progress().turretsOwnedDic;
  const auto record = owned.find(turret);
  return record != owned.end() && References().turretManager->Definition(turret) ? &record->second : nullptr;
}

int LevelOf(const Track& track, TurretType turret) {
  const TurretSaveData* record = RecordOf(turret);
  // A saved 75 reads as 60 and a saved -3 as 0. The record itself is not corrected here.
  return record ? std::clamp(record->*track.level, 0, UpgradeManager::MaxUpgradeLevel) : 0;
}

}  // namespace

TurretType EquippedTurret(int slot) {
  const auto& slots = Progress().turretsEquiped;
  // The bounds are tested first, because the two later uses of slots[slot] rely on them.
  // std::ssize is signed, so the comparison with an int slot holds without a conversion to
  // unsigned.
  return slot >= 0 && slot < std::ssize(slots) && RecordOf(slots[slot]) ? slots[slot] : TurretType::None;
}

void UpgradeManager::Describe(engine::Type<UpgradeManager>& type) {
  // Other components subscribe when they are created.
  type.Order(-100);
  // The value set here is only a starting point: OnCreateInstance replaces it when the remote
  // choice names a known table.
  type.Field("PricesConfig", &UpgradeManager::PricesConfig);
  type.Field("variant_A_PricesConfig", &UpgradeManager::variant_A_PricesConfig);
  type.Field("variant_B_PricesConfig", &UpgradeManager::variant_B_PricesConfig);
  type.Field("control_PricesConfig", &UpgradeManager::control_PricesConfig);
  type.Field("variant_D_PricesConfig", &UpgradeManager::variant_D_PricesConfig);
  type.Field("variant_E_PricesConfig", &UpgradeManager::variant_E_PricesConfig);
  type.Operation("ResetNonPermenantUpgrades", &UpgradeManager::ResetNonPermenantUpgrades);
}

void UpgradeManager::OnCreateInstance() {
  // The keys are matched as text, not as numbers: "2" finds a table, while "2.0" would not.
  const std::map<std::string, engine::Ref<UpgradePricesConfig>> tables = {{"1.3", variant_A_PricesConfig},
                                                                          {"1.5", variant_B_PricesConfig},
                                                                          {"control", control_PricesConfig},
                                                                          {"1.8", variant_D_PricesConfig},
                                                                          {"2", variant_E_PricesConfig}};
  const std::string choice(DVR::UPGRADE_PRICES());
  if (const auto table = tables.find(choice); table != tables.end()) {
    PricesConfig = table->second;
  } else {
    // PricesConfig keeps the table it was given as a field, so an unknown choice does not clear
    // it.
    engine::Log::Error("Invalid parameter sent for Zarvo value: {}", engine::ForLog(choice));
  }
}

int UpgradeManager::GetUpgradeIndex(Token token, TurretOrSlot turret) const {
  const Track* track = FindTrackOrComplain(token);
  return track ? LevelOf(*track, turret.type) : -1;
}

// Levels 3, 5 and 0 give 8; with each track clamped to 60 the sum cannot pass 180.
int UpgradeManager::GetTotalLevel(TurretOrSlot turret) const {
  int total = 0;
  for (const Track& track : kTracks) total += LevelOf(track, turret.type);
  return total;
}

// LevelOf clamps, so a saved level above the maximum counts as finished too. An unknown token
// gives false without a log entry.
bool UpgradeManager::UpgradeMaxed(Token token, TurretOrSlot turret) const {
  const Track* track = FindTrack(token);
  return track && LevelOf(*track, turret.type) == MaxUpgradeLevel;
}

float UpgradeManager::ValueAt(Token token, TurretType turret, int offset) const {
  const Track* track = FindTrackOrComplain(token);
  if (!track) return -1;
  const TurretSO* definition = References().turretManager->Definition(turret);
  // The offset is added after the clamp, so offset 1 on a finished track asks the definition for
  // level 61. GetNextValue avoids this by testing UpgradeMaxed first. A turret that is defined but
  // not owned gives its values from level 0.
  return definition ? (definition->*track->value)(LevelOf(*track, turret) + offset) : 0;
}

float UpgradeManager::GetNextValue(Token token, TurretOrSlot turret) const {
  return UpgradeMaxed(token, turret) ? -1 : ValueAt(token, turret.type, 1);
}

int UpgradeManager::UpgradePrice(Token token, int level) const {
  const Track* track = FindTrack(token);
  if (!track) {
    engine::Log::Info("Invalid tokenType in GetPermanentUpgradePrice.");
    return 0;
  }
  // The bounds 0 and 61 are exactly the first and last index of the 62 entries in Price, so any
  // level can be passed in.
  const int listed = (*PricesConfig.*track->prices)->Price[std::clamp(level, 0, MaxUpgradeLevel + 1)];
  // A factor below one truncates a small price to nothing: a level that the table sells stays worth one token.
  const int least = listed > 0 ? 1 : 0;
  // With a factor of 0.5, a listed 7 becomes 3.5 and then 3, a listed 1 becomes 0 and is lifted to
  // 1, and a listed 0 stays 0.
  return std::max(engine::SaturatingCast<int>(PriceMultiplicator() * static_cast<float>(listed)), least);
}

int UpgradeManager::GetPermanentUpgradePrice(Token token, TurretOrSlot turret) const {
  const Track* track = FindTrack(token);
  // A finished track asks for level 61, the last entry of its list. A turret that is not owned
  // gets the price of level 1, and an unknown token is left to UpgradePrice to log.
  return UpgradePrice(token, track ? LevelOf(*track, turret.type) + 1 : 0);
}

int UpgradeManager::GetHighestUpgradePrice(Token token) const {
  int highest = 0;
  for (const auto& [turret, record] : Progress().turretsOwnedDic) {
    // Finished tracks must be left out, or their last entry, which is no real offer, would become
    // the maximum. With next prices of 40 and 90 and a third turret finished, the result is 90.
    if (!RecordOf(turret) || UpgradeMaxed(token, turret)) continue;
    highest = std::max(highest, GetPermanentUpgradePrice(token, turret));
  }
  return highest;
}

bool UpgradeManager::CanAffordUpgrade(Token token, TurretOrSlot turret) const {
  // Ownership is tested first because a missing turret would otherwise be priced as if at level 0.
  // The level limit is not tested: for a finished track the answer rests on the last entry of the
  // list being out of reach.
  return RecordOf(turret.type) && TokenManager::Instance()->HasTokens(GetPermanentUpgradePrice(token, turret), token);
}

bool UpgradeManager::CanAffordAnyUpgrade(TurretOrSlot turret) const {
  const TokenManager& tokens = *TokenManager::Instance();
  return RecordOf(turret.type) && (tokens.HasTokensDamage(GetPermanentUpgradePrice(Token::Damage, turret)) ||
                                   tokens.HasTokensFireRate(GetPermanentUpgradePrice(Token::FireRate, turret)) ||
                                   tokens.HasTokensHealth(GetPermanentUpgradePrice(Token::Health, turret)));
}

bool UpgradeManager::CanAffordAnyUpgrade() const {
  return std::ranges::any_of(Progress().turretsOwnedDic, [this](const auto& owned) {
    // The VIP turret's record stays in the dictionary when the subscription ends, since VIPManager
    // then only empties its slot, so owning it is not enough here.
    return (owned.first.model != Model::VIP || Purchases().VIPActive) && CanAffordAnyUpgrade(owned.first);
  });
}

void UpgradeManager::Upgrade(Token token, TurretOrSlot turret) {
  TurretSaveData* record = RecordOf(turret.type);
  const Track* track = record ? FindTrackOrComplain(token) : nullptr;
  if (!track) return;
  // Counted from the clamped level, so a saved -3 becomes 1 and not -2.
  const int level = LevelOf(*track, turret.type) + 1;
  record->*track->level = level;
  // Must follow the write above: MaxHealth reads the level back from the record. A health upgrade
  // thus also refills the turret to its new maximum.
  if (token == Token::Health) record->currentHealth = MaxHealth(turret);
  // Committed before the events, so listeners run when the new level is already in the save.
  SaveManager::Commit();

  onUpgrade.Raise(token);
  onTurretUpgraded.Raise(turret.type);
  References().SingleTurret3DPreviewManager->Pedestal->levelUpFX->Play();
  StudioAnalytics::TrackDesignEventWithPlaytime(fmt::format("TurretUpgrade:{}:{}:{}:World_{}", turret.type.EventName(),
                                                            engine::EnumName(token), level,
                                                            Progress().currentChapterNumber));
  // Moves the onboarding on only while it waits for this very purchase; at other steps an upgrade
  // leaves it alone.
  if (Progress().onboardingStep == NewOnboardingManager::AskToBuyAnyUgrade) References().newOnboarding->NextStep();
  References().DailyMissionEventsManager->TriggerMissionEvent_OnTurretUpgraded();
}

void UpgradeManager::ResetNonPermenantUpgrades() { SetAllSavedLevels(0); }

void UpgradeManager::CHEAT_SetAllUpgrades(int value) {
  // The count is turned into the highest level by taking one off: with a count of 5, a value of 9
  // becomes 4 and -2 becomes 0.
  SetAllSavedLevels(std::clamp(value, 0, static_cast<int>(PowerUpManager::Instance()->upgradeChanceCount()) - 1));
  References().enemyGenerator->enemyPool->SlowDebuffAllEnemies();
  References().turretManager->UpdateAllTurretsHealth();
}

// Read anew on each call, unlike the price table, which is picked once at creation.
float UpgradeManager::PriceMultiplicator() { return static_cast<float>(DVR::UPGRADE_PRICE_FACTOR()); }

const std::map<TurretType, engine::Ref<TurretSO>>& UpgradeManager::TurretsDictionary() {
  return References().turretManager->TurretsDictionary;
}

}  // namespace game
