#pragma once

#include <map>
#include <vector>

#include "engine/scene/single_instance.h"
#include "game/run/power_ups/upgrade_element_so.h"

namespace game {

/// Knows the run's power-ups: their levels, and what each level is worth. The combat rules ask it where they act.
class PowerUpManager final : public engine::SingleInstance<PowerUpManager> {
 public:
  struct ActivePowerup {
    UpgradeElementSO* definition = nullptr;
    int level = 0;
  };

  static void Describe(engine::Type<PowerUpManager>& type);

  /// The level, 0 when not taken; -1, and an error in the log, for a value that is no power-up.
  int GetUpgradeIndex(PowerUpTypes type) const;
  bool PowerUpMaxed(PowerUpTypes type) const;
  void Upgrade(PowerUpTypes type);
  /// For the debug tools. The level is clamped to the chance table.
  void SetPowerUp(PowerUpTypes type, int level);
  /// Those that were taken, in the order of the enumeration.
  std::vector<ActivePowerup> ActivePowerups() const;
  /// Those that the world unlocks.
  std::vector<UpgradeElementSO*> NewPowerUps(int world) const;

  // Chances, in percent.
  float UpgradeChance(PowerUpTypes type) const;
  float NextUpgradeChance(PowerUpTypes type) const;
  /// The chance of one of the first five types; -1, with a line in the log, for any other.
  float GetCurrentValue(PowerUpTypes type) const;
  /// The next level's chance; -1 when there is no next level.
  float GetNextValue(PowerUpTypes type) const;
  float upgradeChanceCount() const { return static_cast<float>(upgradeChances.size()); }
  /// Rolls the chance.
  bool ChanceOfPowerUp(PowerUpTypes type) const;

  // The sizes of effects, `offset` levels above the present one.
  int BoostAttack(int offset) const;
  /// In percent of a turret's health.
  float BoostHealth(int offset) const;
  /// In shots a second.
  float BoostFireRate(int offset) const;
  int BerserkerBoostAttack(int offset) const;
  int BonusTokenDrop(int offset) const;
  int BonusAmmoDrop(int offset) const;
  /// A factor of the enemies' speed.
  float SlowDebuff(int offset) const;

  /// Whether the wave before `nextWave` was an odd one, after which no power-up is offered.
  static bool FinishingOddWave(int nextWave) { return nextWave < 2 || nextWave % 2 == 0; }
  /// Pauses the run for a choice, if one is due before `nextWave`. When the window closes it finishes the wave.
  bool OpenPowerUpWindow(int nextWave);

  std::vector<engine::Ref<UpgradeElementSO>> powerUps;
  std::map<PowerUpTypes, engine::Ref<UpgradeElementSO>> powerUpsDictionary;
  bool WindowActive = false;

  // Factors that rewarded offers raise for a while.
  float RVDamageBoost = 1;
  float RVFireRateBoost = 1;
  float RVTokenBoost = 1;
  float RVComebackDamageBoost = 1;
  float RVComebackFireRateBoost = 1;
  float RVComebackAmmoBoost = 1;

 private:
  void OnCreateInstance() override;

  int LevelAbove(PowerUpTypes type, int offset) const;
  int TopChanceLevel() const;
  float ChanceAt(PowerUpTypes type, int level) const;

  /// The chance at each level, from level 0.
  std::vector<float> upgradeChances;
};

}  // namespace game
