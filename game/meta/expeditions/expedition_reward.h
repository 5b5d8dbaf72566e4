#pragma once

#include <array>
#include <vector>

#include "engine/data/type.h"
#include "game/run/save/records/booster_type.h"

namespace game {

/// What one expedition has brought home.
struct ExpeditionGains {
  /// By `Token`.
  std::array<int, 3> tokenGains{};
  int gemGains = 0;
  int ticketGains = 0;
  std::vector<BoosterType> randomBoosters;
};

/// What an expedition may bring. Chances are percentages, and ranges include both ends.
struct ExpeditionReward {
  static void Describe(engine::Type<ExpeditionReward>& type);

  /// Draws the gains and grants them.
  ExpeditionGains Claim() const;

  /// Of the dearest next upgrade on each track, so that the reward keeps its worth.
  std::array<float, 2> tokensMultiplicatorRange{};
  float gemChance = 0;
  std::array<int, 2> gemsRange{};
  float boosterChance = 0;
  std::array<int, 2> boostersRange{};
  float ticketChance = 0;
  std::array<int, 2> ticketsRange{};
};

}  // namespace game
