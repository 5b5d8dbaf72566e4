#pragma once

#include "engine/data/enum_info.h"
#include "game/meta/currencies/token.h"

namespace game {

/// What a flying icon shows. The first three have the numbers of their `Token`.
enum class CurrencyType { TokenDamage, TokenFireRate, TokenHealth, Gem, Ticket, DailyXP };

inline engine::EnumInfo DescribeEnum(CurrencyType) {
  return {"CurrencyType", {"TokenDamage", "TokenFireRate", "TokenHealth", "Gem", "Ticket", "DailyXP"}};
}

inline CurrencyType CurrencyOf(Token token) { return static_cast<CurrencyType>(token); }

/// One entry of the reward of an expedition or a daily chest. `Token_All` is the same quantity of each token.
enum class RewardType { Token_Damage, Token_FireRate, Token_Health, Gem, Booster, Token_All, RVTicket };

inline engine::EnumInfo DescribeEnum(RewardType) {
  return {"RewardType", {"Token_Damage", "Token_FireRate", "Token_Health", "Gem", "Booster", "Token_All", "RVTicket"}};
}

}  // namespace game
