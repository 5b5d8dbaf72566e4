#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/run/power_ups/power_up_types.h"
#include "game/run/save/records/booster_type.h"
#include "game/run/save/records/turret_type.h"

namespace game {

class EnemyGenerator;
class Turret;

/// Shortcuts for developers, on keys and as operations for buttons. Balances change without analytics.
class Cheat final : public engine::Component {
 public:
  static void Describe(engine::Type<Cheat>& type);

 private:
  void OnUpdate() override;

  void AddMoney();
  void TriggerWorldPopup();
  void AddCoin();
  void CompleteAllMissions();
  void FinishCurrentWorld();
  void SetWave();
  void SetAllUpgrades();
  void SetUpgradeMax();
  void UnlockAllNormalTurrets();
  void UnlockVIPTurret();
  void UnlockTurret();
  void UnlockAllWorlds();
  void AddGems();
  void Add10Tickets();
  void SpawnBox();
  void AddBooster();

  int money = 1000;
  int coin = 500;
  int waveCount = 15;
  int upgradeIndexForAll = 0;
  PowerUpTypes powerUp = PowerUpTypes::piercingShot;
  int boxIndex = 0;
  BoosterType booster = BoosterType::None;
  Rarity rarity = Rarity::Common;
  Model model = Model::None;
};

/// Key C hides a camera and shows other objects.
class CamTransition final : public engine::Component {
 public:
  static void Describe(engine::Type<CamTransition>& type);

 private:
  void OnUpdate() override;

  engine::Ref<engine::Object> cam;
  std::vector<engine::Ref<engine::Object>> thingsToOpen;
};

/// Key E stops and restarts the waves.
class EnemySpawner final : public engine::Component {
 public:
  static void Describe(engine::Type<EnemySpawner>& type);

 private:
  void OnUpdate() override;

  engine::Ref<EnemyGenerator> enemyGenerator;
};

/// Key S stops and restarts the fire of some turrets.
class ShootingEnabler final : public engine::Component {
 public:
  static void Describe(engine::Type<ShootingEnabler>& type);

 private:
  void OnUpdate() override;

  std::vector<engine::Ref<Turret>> turrets;
};

}  // namespace game
