#pragma once

#include <optional>
#include <span>

#include "engine/scene/component.h"
#include "game/run/balancing/world.h"

namespace game {

class Chest;
class FailUIManager;
class TurretSO;

/// Decides what the chest of a won world holds.
class ChestManager final : public engine::Component {
 public:
  static void Describe(engine::Type<ChestManager>& type);

  /// The first entry whose running sum of chances is at least `roll`, which is 0 to 99.
  static std::optional<TurretType> DropForRoll(std::span<const TurretDropRate> drops, int roll);

  /// With a turret of the world's list, or with tokens when the player already owns the one drawn.
  void SpawnChest();
  void SpawnVeryFirstChest();
  void AddFirstTurretToInventory();
  /// Spawns the chest with that many tokens of each kind.
  void GenerateTokens(int tokens);

  engine::Ref<game::Chest> Chest;

 private:
  void GenerateTurret(TurretSO& definition);

  engine::Ref<FailUIManager> failUIManager;
};

}  // namespace game
