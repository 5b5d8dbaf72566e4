#pragma once

#include <optional>
#include <span>

#include "engine/scene/component.h"
#include "game/run/balancing/world.h"

namespace game {

class Chest;
class FailUIManager;
class TurretSO;

/// Decides what the chest of a won world holds, in the frame that wins it, and then shows it.
class ChestManager final : public engine::Component {
 public:
  static void Describe(engine::Type<ChestManager>& type);

  /// The first entry whose running sum of chances is at least `roll`, which is 0 to 99.
  static std::optional<TurretType> DropForRoll(std::span<const TurretDropRate> drops, int roll);

  /// Draws what the chest holds: a turret of the world's list, or tokens when the player already owns the one drawn;
  /// the very first chest holds the first turret. The turret waits for the payout as the run's drop, and the tokens
  /// count for the run at once, so that the commit of the win holds the chest's contents whole.
  void FillChest(bool veryFirst);
  /// Brings the filled chest onto the field, to be shot open. It grants nothing more.
  void SpawnChest();
  void AddFirstTurretToInventory();

  engine::Ref<game::Chest> Chest;

 private:
  void FillWithTurret(TurretSO& definition);
  /// That many tokens of each kind.
  void FillWithTokens(int tokens);

  engine::Ref<FailUIManager> failUIManager;
  bool holdsTurret = false;
  int tokensHeld = 0;
};

}  // namespace game
