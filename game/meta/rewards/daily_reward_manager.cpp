#include "game/meta/rewards/daily_reward_manager.h"

#include "engine/core/calendar.h"
#include "engine/core/saturating.h"
#include "engine/scene/object.h"
#include "game/meta/rewards/daily_reward_button.h"
#include "game/run/balancing/dvr.h"
#include "game/run/save/save_manager.h"

namespace game {

void DailyRewardManager::Describe(engine::Type<DailyRewardManager>& type) {
  type.Field("days", &DailyRewardManager::days);
  type.Field("notification", &DailyRewardManager::notification);
}

void DailyRewardManager::OnStart() {
  // Once a date, in the zone of the last claim and in the zone of now. The day's number is judged afresh at each
  // start: a day that an earlier start found due and that was left waits, in a zone where the date of the last claim
  // has not changed, until it has.
  const bool isNewDay = engine::Calendar::IsNewDate(Progress().lastClaimDate);
  int& day = Progress().dailyRewardDayNumber;
  const int claimed = Progress().lastDailyRewardNumberClaimed;
  day = isNewDay ? engine::SaturatingAdd(claimed, 1) : claimed;
  if (day < 1 || day > std::ssize(days)) day = 1;
  notification->SetActive(isNewDay);
  const bool isClaimed = !isNewDay && claimed == day;

  SetRemoteDailyRewardValues();
  for (const auto& button : days) button->SetRewardCollectable(day, isClaimed);
  days[day - 1]->onRewardClaimed.Subscribe(this, &DailyRewardManager::HideNotification);
}

void DailyRewardManager::SetRemoteDailyRewardValues() {
  const std::vector<int> quantities = DVR::DAILY_REWARD_VALUES.Numbers();
  for (std::size_t day = 0; day < std::min(days.size(), quantities.size()); ++day) {
    days[day]->SetRemoteDailyRewardQuantity(quantities[day]);
  }
}

void DailyRewardManager::HideNotification() { notification->SetActive(false); }

}  // namespace game
