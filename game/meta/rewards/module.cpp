/*
 * Registers the components of the daily calendar and the idle chest with the engine, each under a
 * string that repeats its class name.
 */
#include "game/meta/rewards/module.h"

#include "game/meta/rewards/daily_reward_button.h"
#include "game/meta/rewards/daily_reward_manager.h"
#include "game/meta/rewards/idle_reward_popup.h"
#include "game/meta/rewards/idle_rewards_manager.h"

namespace game {

void RegisterRewardTypes() {
  engine::RegisterType<DailyRewardButton>("DailyRewardButton");
  engine::RegisterType<DailyRewardManager>("DailyRewardManager");
  engine::RegisterType<IdleRewardPopup>("IdleRewardPopup");
  engine::RegisterType<IdleRewardsManager>("IdleRewardsManager");
}

}  // namespace game
