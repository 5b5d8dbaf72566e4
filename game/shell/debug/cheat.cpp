/*
 * Gives developers key presses and named operations that change the state of a running game
 * through its managers. Cheat polls its keys in each update, while its operations take their
 * values from fields such as waveCount, which are set beforehand. The three small components after
 * it each watch one key and act on the objects they refer to. Keys C and S are read by Cheat and
 * also by CamTransition and ShootingEnabler, so where both are active one press does both things.
 */
#include "game/shell/debug/cheat.h"

#include <string_view>
#include <utility>

#include "engine/core/clock.h"
#include "engine/render/screenshot.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "game/game_references.h"
#include "game/meta/currencies/gem_manager.h"
#include "game/meta/currencies/tickets_manager.h"
#include "game/meta/currencies/token_manager.h"
#include "game/meta/inventory/turret_3d_preview_manager.h"
#include "game/meta/missions/daily_mission_manager.h"
#include "game/meta/shop/purchase_manager.h"
#include "game/meta/upgrades/upgrade_manager.h"
#include "game/run/board/toy_manager.h"
#include "game/run/board/tray/spawn_manager.h"
#include "game/run/boosters/booster_manager.h"
#include "game/run/combat/turrets/turret.h"
#include "game/run/combat/turrets/turret_manager.h"
#include "game/run/combat/waves/enemy_generator.h"
#include "game/run/power_ups/power_up_manager.h"
#include "game/shell/ads/ads_manager.h"
#include "game/shell/menu/swipe_menu.h"

namespace game {

namespace {

using ButtonToy::ToyManager;
using engine::Input;

constexpr float kFastTimeScale = 10;
constexpr int kGems = 500;
// Stands in for a power-up's top level, so SetUpgradeMax need not look that up.
constexpr int kBeyondAnyLevel = 99;

}  // namespace

// The operations take no arguments: SetWave, for instance, uses whatever waveCount holds, 15 by
// default. Money, coins, the world popup and mission completion are reached by key alone.
void Cheat::Describe(engine::Type<Cheat>& type) {
  type.Field("money", &Cheat::money);
  type.Field("coin", &Cheat::coin);
  type.Field("waveCount", &Cheat::waveCount);
  type.Field("upgradeIndexForAll", &Cheat::upgradeIndexForAll);
  type.Field("powerUp", &Cheat::powerUp);
  type.Field("boxIndex", &Cheat::boxIndex);
  type.Field("booster", &Cheat::booster);
  type.Field("rarity", &Cheat::rarity);
  type.Field("model", &Cheat::model);
  type.Operation("FinishCurrentWorld", &Cheat::FinishCurrentWorld);
  type.Operation("SetWave", &Cheat::SetWave);
  type.Operation("SetAllUpgrades", &Cheat::SetAllUpgrades);
  type.Operation("SetUpgradeMax", &Cheat::SetUpgradeMax);
  type.Operation("UnlockAllNormalTurrets", &Cheat::UnlockAllNormalTurrets);
  type.Operation("UnlockVIPTurret", &Cheat::UnlockVIPTurret);
  type.Operation("UnlockTurret", &Cheat::UnlockTurret);
  type.Operation("UnlockAllWorlds", &Cheat::UnlockAllWorlds);
  type.Operation("AddGems", &Cheat::AddGems);
  type.Operation("Add10Tickets", &Cheat::Add10Tickets);
  type.Operation("SpawnBox", &Cheat::SpawnBox);
  type.Operation("AddBooster", &Cheat::AddBooster);
}

void Cheat::OnUpdate() {
  if (Input::WasKeyPressed("m")) AddMoney();
  if (Input::WasKeyPressed("w")) TriggerWorldPopup();
  if (Input::WasKeyPressed("c")) AddCoin();
  // The exact comparison works because the fast scale is set from the same constant. From any
  // other scale, say 0.5, the first press gives 10 and the second gives 1, not 0.5 again.
  if (Input::WasKeyPressed("s"))
    engine::Clock::SetTimeScale(engine::Clock::TimeScale() == kFastTimeScale ? 1 : kFastTimeScale);
  if (Input::WasKeyPressed("i")) AdsManager::Instance()->TryShowInterstitial("Test_IS", false);
  if (Input::WasKeyPressed("p")) engine::Screenshot::Request("test.png");
  if (Input::WasKeyPressed("d")) CompleteAllMissions();
}

void Cheat::AddMoney() {
  // SetMoney takes the new balance rather than a difference, so the current one is read and added
  // to first.
  ToyManager::Instance()->SetMoney(ToyManager::Instance()->Money() + static_cast<float>(money));
}

void Cheat::TriggerWorldPopup() { PurchaseManager::Instance()->ShowWorldPackPopup(""); }

void Cheat::AddCoin() {
  // Each of the three tokens gets the full amount: with the default of 500, one press hands out
  // 1500 in all.
  for (Token token : {Token::Damage, Token::FireRate, Token::Health})
    TokenManager::Instance()->CHEAT_OnTokenChanged(coin, true, token);
}

void Cheat::CompleteAllMissions() {
  const MissionList missions = DailyMissionManager::Instance()->Missions();
  for (const auto& mission : missions) mission->ForceCompleted();
}

// Jumps straight to the generator's last wave instead of playing those in between.
void Cheat::FinishCurrentWorld() { References().enemyGenerator->SetWaveCount(References().enemyGenerator->LastWave()); }

void Cheat::SetWave() { References().enemyGenerator->SetWaveCount(waveCount); }

void Cheat::SetAllUpgrades() { UpgradeManager::Instance()->CHEAT_SetAllUpgrades(upgradeIndexForAll); }

void Cheat::SetUpgradeMax() { PowerUpManager::Instance()->SetPowerUp(powerUp, kBeyondAnyLevel); }

void Cheat::UnlockAllNormalTurrets() {
  // Relies on the order of the enum: Classic and every value up to, but not including, VIP is
  // taken. A normal model declared after VIP would be missed. Each model is added in four
  // rarities, so three models would make twelve calls.
  for (int normal = static_cast<int>(Model::Classic); normal < static_cast<int>(Model::VIP); ++normal) {
    for (Rarity each : {Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary}) {
      References().turretManager->DEBUG_AddTurret(static_cast<Model>(normal), each);
    }
  }
}

void Cheat::UnlockVIPTurret() { References().turretManager->DEBUG_AddTurret(Model::VIP, Rarity::Legendary); }

void Cheat::UnlockTurret() { References().turretManager->DEBUG_AddTurret(model, rarity); }

void Cheat::UnlockAllWorlds() {
  // The menu may be absent, and the pedestals are unlocked even then.
  if (SwipeMenu::Instance()) SwipeMenu::Instance()->DEBUG_UnlockAllWorlds();
  // Slot 0 is left as it is, and the manager must have pedestals at indices 1 and 2.
  for (int slot : {1, 2}) References().Turret3DPreviewManager->Pedestals[slot]->Unlock();
}

void Cheat::AddGems() { GemManager::Instance()->CHEAT_AddGems(kGems); }

void Cheat::Add10Tickets() { TicketsManager::Instance()->CHEAT_10FreeTickets(); }

void Cheat::SpawnBox() {
  auto& tray = ToyManager::Instance()->SpawnManager();
  // With no free slot in the tray nothing is spawned. boxIndex serves as the tier.
  if (auto* slot = tray.GetAvailableSlot()) tray.SpawnObjectByTier(ButtonToyType::BaseButton, boxIndex, slot, 0);
}

void Cheat::AddBooster() {
  // None is the default, so the operation does nothing until a booster is chosen.
  if (booster != BoosterType::None) BoosterManager::AddBooster(booster, 1);
}

void CamTransition::Describe(engine::Type<CamTransition>& type) {
  type.Field("cam", &CamTransition::cam);
  type.Field("thingsToOpen", &CamTransition::thingsToOpen);
}

// Works one way only: a second press repeats the same calls and does not bring the camera back.
void CamTransition::OnUpdate() {
  if (!Input::WasKeyPressed("c")) return;
  cam->SetActive(false);
  for (const auto& thing : thingsToOpen) thing->SetActive(true);
}

void EnemySpawner::Describe(engine::Type<EnemySpawner>& type) {
  type.Field("enemyGenerator", &EnemySpawner::enemyGenerator);
}

void EnemySpawner::OnUpdate() {
  if (Input::WasKeyPressed("e")) enemyGenerator->SetEnabled(!enemyGenerator->IsEnabled());
}

void ShootingEnabler::Describe(engine::Type<ShootingEnabler>& type) {
  type.Field("turrets", &ShootingEnabler::turrets);
}

void ShootingEnabler::OnUpdate() {
  if (!Input::WasKeyPressed("s")) return;
  // Each turret flips by itself, so a mixed group stays mixed: one that shoots and one that does
  // not swap roles.
  for (const auto& turret : turrets) turret->canShoot = !turret->canShoot;
}

}  // namespace game
