/*
 * Draws an expedition's random reward and pays it out in the same call. Tokens scale with upgrade
 * prices, while gems, boosters and tickets each have a percentage chance and a range. The returned
 * gains record what was given, so the caller can show them without paying again.
 */
#include "game/meta/expeditions/expedition_reward.h"

#include "engine/core/random.h"
#include "engine/core/saturating.h"
#include "game/meta/currencies/gem_manager.h"
#include "game/meta/currencies/tickets_manager.h"
#include "game/meta/currencies/token_manager.h"
#include "game/meta/upgrades/upgrade_manager.h"
#include "game/run/boosters/booster_manager.h"

namespace game {
namespace {

using engine::Random;

constexpr std::string_view kItemType = "reward";
constexpr std::string_view kItemId = "Expedition";

// Chance is a percentage, and a miss gives 0. The + 1 lets the upper bound be drawn too: {1, 3}
// can give 1, 2 or 3.
int Draw(float chance, std::array<int, 2> range) {
  return Random::Range(0.0f, 100.0f) <= chance ? Random::Range(range[0], range[1] + 1) : 0;
}

}  // namespace

void ExpeditionReward::Describe(engine::Type<ExpeditionReward>& type) {
  type.Field("tokensMultiplicatorRange", &ExpeditionReward::tokensMultiplicatorRange);
  type.Field("gemChance", &ExpeditionReward::gemChance);
  type.Field("gemsRange", &ExpeditionReward::gemsRange);
  type.Field("boosterChance", &ExpeditionReward::boosterChance);
  type.Field("boostersRange", &ExpeditionReward::boostersRange);
  type.Field("ticketChance", &ExpeditionReward::ticketChance);
  type.Field("ticketsRange", &ExpeditionReward::ticketsRange);
}

ExpeditionGains ExpeditionReward::Claim() const {
  ExpeditionGains gains;
  for (const Token token : kAllTokens) {
    // Drawn anew for each kind, so the three gains differ even at equal prices.
    const float multiplier = Random::Range(tokensMultiplicatorRange[0], tokensMultiplicatorRange[1]);
    const auto price = static_cast<float>(UpgradeManager::Instance()->GetHighestUpgradePrice(token));
    // A multiplier of 1.5 on a price of 200 gives 300. The saturating cast keeps a product too
    // large for an int within its range.
    const int gain = gains.tokenGains[static_cast<int>(token)] = engine::SaturatingCast<int>(multiplier * price);
    // A gain of 0 is recorded but not paid, which spares a needless commit and event.
    if (gain > 0)
      TokenManager::Instance()->OnTokenChanged(gain, sdk::ResourceFlowType::Source, kItemType, kItemId, token);
  }
  gains.gemGains = Draw(gemChance, gemsRange);
  const int boosterGains = Draw(boosterChance, boostersRange);
  gains.ticketGains = Draw(ticketChance, ticketsRange);

  if (gains.gemGains > 0) GemManager::Instance()->AddGems(gains.gemGains, kItemType, kItemId);
  // Called even for a count of 0; its result, not the number drawn, goes into the gains.
  gains.randomBoosters = BoosterManager::AddRandomBoosters(boosterGains);
  if (gains.ticketGains > 0) TicketsManager::Instance()->AddTickets(gains.ticketGains, kItemType, kItemId);
  return gains;
}

}  // namespace game
