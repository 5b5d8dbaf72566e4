#pragma once

#include <vector>

#include "game/game_references.h"
#include "game/run/combat/enemies/enemy.h"
#include "game/run/combat/enemies/enemy_pool.h"
#include "game/run/combat/turrets/turret.h"
#include "game/run/combat/turrets/turret_manager.h"
#include "game/run/combat/waves/enemy_generator.h"
#include "game/run/power_ups/power_up_manager.h"
#include "game/run/save/save_manager.h"
#include "tests/support/game/game_test.h"

namespace tests {

/// A run of the real game with an empty board, in a world that the test may change.
class CombatTest : public GameTest {
 protected:
  static constexpr game::TurretType kClassic{game::Model::Classic, game::Rarity::Common};
  static constexpr float kEnemyHealth = 1000;

  /// Resumes a run, which is still in its countdown on return.
  void StartCountdown(const SaveChange& change = {});
  /// The same, but no wave comes.
  void StartQuiet(const SaveChange& change = {});
  /// Puts a turret with full health into a slot.
  game::Turret& Equip(game::TurretType type, int slot = 0);
  /// Replaces the field by standing enemies of `kEnemyHealth` at these places.
  std::vector<game::Enemy*> Stand(const std::vector<engine::Vec3>& positions);
  /// Piles ammunition up for the turrets.
  void Supply(int count, float damage = 20);
  /// Supplies one item, and returns the projectiles in the frame in which it is fired.
  std::vector<game::BulletSetup> FireOnce();

  /// From now on, every roll of 0 to 100 gives `percent`.
  static void LoadDice(float percent);
  static void Hit(game::Enemy& enemy, const game::BulletSetup& shot);
  static std::vector<game::BulletSetup> Projectiles();

  static game::EnemyGenerator& Waves() { return *game::References().enemyGenerator; }
  static game::EnemyPool& Pool() { return *game::EnemyPool::Instance(); }
  static game::TurretManager& Roster() { return *game::References().turretManager; }
  static game::Turret& Slot(int index) { return *Roster().Turrets()[index]; }
  static game::PowerUpManager& PowerUps() { return *game::PowerUpManager::Instance(); }

  game::World world{.waveDuration = 30,
                    .waves = std::vector(10, game::Wave{4, {100}}),
                    .tokenRates = {},
                    .enemiesHealth = {static_cast<int>(kEnemyHealth)}};
};

}  // namespace tests
