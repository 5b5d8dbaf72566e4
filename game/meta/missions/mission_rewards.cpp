/*
 * Pays a finished mission's reward as daily XP or as tokens, then lets the matching currency fly
 * from whatever the player pressed. The amount is always the mission's own Reward; the reward
 * asset only settles what it is paid in.
 */
#include "game/meta/missions/mission_rewards.h"

#include "engine/scene/object.h"
#include "engine/ui/rectangle.h"
#include "game/game_references.h"
#include "game/meta/currencies/animated_currency_manager.h"
#include "game/meta/currencies/token_manager.h"
#include "game/meta/missions/daily_xp_manager.h"
#include "game/meta/missions/framework/mission.h"
#include "game/meta/packages/wallet.h"

namespace game {
namespace {

void FlyFrom(engine::Component* source, CurrencyType currency) {
  // Both a null source and an object without the marker end here without a flight. The payment
  // does not depend on it, since callers pay first.
  const UISendToWallet* marker = source ? source->GetObject().Get<UISendToWallet>() : nullptr;
  if (marker) AnimatedCurrencyManager::Instance()->StartCollectCoinAnimation(*marker->startPosition, currency);
}

}  // namespace

void DailyXP_CurrencyMissionReward::Get(const MissionBase& mission, engine::Component* source) {
  References().DailyXPManager->AddXP(mission.Reward);
  FlyFrom(source, CurrencyType::DailyXP);
}

void Token_CurrencyMissionReward::Describe(engine::Type<Token_CurrencyMissionReward>& type) {
  type.Base<CurrencyMissionReward>();
  type.Field("tokenType", &Token_CurrencyMissionReward::tokenType);
}

void Token_CurrencyMissionReward::Get(const MissionBase& mission, engine::Component* source) {
  TokenManager::Instance()->OnTokenChanged(mission.Reward, sdk::ResourceFlowType::Source, "gameplay", "MissionComplete",
                                           tokenType);
  // The token type picks the flying currency too, so the flight matches what was paid.
  FlyFrom(source, CurrencyOf(tokenType));
}

}  // namespace game
