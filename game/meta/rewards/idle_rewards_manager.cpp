/*
 * Decides at the start whether the idle chest is offered, and opens its popup if nothing in
 * CannotOpenPopup forbids it.
 */
#include "game/meta/rewards/idle_rewards_manager.h"

#include <algorithm>

#include "engine/core/calendar.h"
#include "game/meta/onboarding/tutorial_gates.h"
#include "game/meta/rewards/idle_reward_popup.h"
#include "game/run/balancing/dvr.h"

namespace game {
namespace {

constexpr double kHoursAway = 6;
/// Longer times away count as this long.
constexpr double kMostHoursAway = 24;

}  // namespace

void IdleRewardsManager::Describe(engine::Type<IdleRewardsManager>& type) {
  type.Field("idleRewardPopup", &IdleRewardsManager::idleRewardPopup).Default("*");
}

bool IdleRewardsManager::CannotOpenPopup() {
  const engine::LocalTime left = Progress().lastRecordedTime;
  // Exactly 6 hours is still too short, while 30 hours count as 24 and pass. A recorded time equal
  // to Min never opens the popup, however long ago it lies.
  return std::min(engine::Calendar::Since(left.At()).TotalHours(), kMostHoursAway) <= kHoursAway ||
         !DVR::RV_COMEBACK_TOKENS() || Progress().IsInGame() || left == engine::LocalTime::Min() ||
         !IsPastBasicTutorial();
}

void IdleRewardsManager::OnStart() {
  if (!CannotOpenPopup()) idleRewardPopup->Open();
}

}  // namespace game
