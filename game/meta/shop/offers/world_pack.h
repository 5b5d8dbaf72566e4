#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/type.h"
#include "game/run/save/records/turret_type.h"

namespace game {

/// The one-time pack of a world: one of its turrets, and some of every currency.
struct WorldPack {
  static constexpr int kFirstWorld = 2;

  static void Describe(engine::Type<WorldPack>& type);

  /// Grants the contents, once in the life of a save.
  void GiveRessources() const;
  std::string itemID() const;
  /// True, with an error in the log, for a world that the save has no flag for.
  bool WorldPackRewardGiven() const;
  void SetWorldPackRewardGiven(bool given) const;

  game::TurretType TurretType;
  int WorldNumber = 0;
  int TokenDamageQuantity = 200;
  int TokenFireRateQuantity = 200;
  int TokenHealthQuantity = 200;
  int GemQuantity = 300;
  int TicketQuantity = 15;
  std::string PriceString = "-";
  float PriceValue = 0;
  bool canBeProposed = false;
};

/// The quantities that the server sets for one pack.
struct WorldPackRemoteData {
  /// Groups the numbers of the remote `IAP_WORLD_PACK_BALANCING` five by five, as its rule reads them: world,
  /// damage, fire-rate and health tokens, tickets. The rule takes whole groups only.
  static std::vector<WorldPackRemoteData> Groups(std::span<const int> numbers);

  int WorldNumber = 0;
  int tokenDamageQuantity = 0;
  int tokenFireRateQuantity = 0;
  int tokenHealthQuantity = 0;
  int ticketQuantity = 0;
};

}  // namespace game
