/*
 * Shows one day of a reward calendar and pays it out on a click. The manager first sets the
 * quantities, then tells each button which day is current, and the button picks its look from that
 * and notes the time. A click dates the claim, pays each reward, records the day's number in the
 * progress and raises onRewardClaimed, by which the manager hides its notification.
 */
#include "game/meta/rewards/daily_reward_button.h"

#include "engine/core/calendar.h"
#include "engine/render/assets/sprite.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text/text.h"
#include "game/game_references.h"
#include "game/meta/currencies/animated_currency_manager.h"
#include "game/meta/currencies/gem_manager.h"
#include "game/meta/currencies/token_manager.h"
#include "game/meta/missions/daily_mission_events_manager.h"
#include "game/run/boosters/booster_manager.h"
#include "game/run/boosters/booster_recap_popup.h"
#include "game/run/save/save_manager.h"
#include "game/shell/analytics/studio_analytics.h"

namespace game {

void DailyRewardButton::DailyReward::Describe(engine::Type<DailyReward>& type) {
  type.Field("giveBoosters", &DailyReward::giveBoosters);
  type.Field("tokenType", &DailyReward::tokenType);
  type.Field("animatedCurrencyType", &DailyReward::animatedCurrencyType);
  type.Field("quantity", &DailyReward::quantity);
  type.Field("animationOrigin", &DailyReward::animationOrigin).Default("Icon");
  type.Field("textQuantity", &DailyReward::textQuantity).Optional();
}

void DailyRewardButton::Describe(engine::Type<DailyRewardButton>& type) {
  using Self = DailyRewardButton;
  type.Field("DayNumber", &Self::DayNumber);
  type.Field("imageDefault", &Self::imageDefault);
  type.Field("imageCollectable", &Self::imageCollectable);
  type.Field("button", &Self::button).Default(".");
  type.Field("textGainTotal", &Self::textGainTotal);
  type.Field("greenCheck", &Self::greenCheck);
  type.Field("spriteCollected", &Self::spriteCollected);
  type.Field("rewards", &Self::rewards);
  type.Field("boosterRecapPopup", &Self::boosterRecapPopup).Default("/*");
  type.Operation("OnClick_CollectReward", &Self::OnClick_CollectReward);
}

void DailyRewardButton::SetRemoteDailyRewardQuantity(int quantity) {
  for (DailyReward& reward : rewards) reward.quantity = quantity;
}

void DailyRewardButton::SetRewardCollectable(int currentDayToClaim, bool todayAlreadyClaimed) {
  // The texts are written here, so a quantity set later through SetRemoteDailyRewardQuantity would
  // not show until the next call.
  ShowQuantities();
  offeredAt = engine::Calendar::LocalNow();
  // With day 4 current, day 3 shows as collected and day 5 as neither collected nor collectable;
  // day 4 is collectable unless it was already claimed today.
  const bool isToday = DayNumber == currentDayToClaim;
  if (DayNumber < currentDayToClaim || (isToday && todayAlreadyClaimed)) return SetRewardCollected();
  ShowState(/*isCollectable=*/isToday, /*isCollected=*/false);
}

void DailyRewardButton::SetRewardCollected() {
  // The sprite goes on imageDefault because that is the image ShowState leaves active for a day
  // that is not collectable.
  imageDefault->SetSprite(spriteCollected);
  ShowState(/*isCollectable=*/false, /*isCollected=*/true);
}

void DailyRewardButton::OnClick_CollectReward() {
  // The exchange sets the flag and returns its old value, so a second click pays nothing.
  if (std::exchange(rewardCollected, true)) return;
  engine::Calendar::StampPayment(Progress().lastClaimDate, offeredAt);
  for (const DailyReward& reward : rewards) ClaimReward(reward);
  // The manager counts on from this number at a start on a new date: after 3 it offers day 4.
  Progress().lastDailyRewardNumberClaimed = Progress().dailyRewardDayNumber;
  StudioAnalytics::TrackDesignEventWithPlaytime(fmt::format("DailyReward:Claimed:Day{}", DayNumber));
  SetRewardCollected();
  onRewardClaimed.Raise();
}

void DailyRewardButton::ShowQuantities() const {
  // Summed in 64 bits, since several int quantities together could overflow an int.
  std::int64_t total = 0;
  for (const DailyReward& reward : rewards) {
    if (reward.textQuantity) reward.textQuantity->SetText(fmt::format("+{}<sprite=0>", reward.quantity));
    total += reward.quantity;
  }
  textGainTotal->SetText(fmt::format("+{}", total));
}

void DailyRewardButton::ShowState(bool isCollectable, bool isCollected) const {
  button->SetInteractable(isCollectable);
  imageDefault->GetObject().SetActive(!isCollectable);
  imageCollectable->GetObject().SetActive(isCollectable);
  greenCheck->SetActive(isCollected);
}

void DailyRewardButton::ClaimReward(const DailyReward& reward) const {
  // Boosters win over both currency fields. Otherwise Gem pays gems, and any other
  // animatedCurrencyType pays tokens of the kind in tokenType, so the two fields must agree for
  // the right icons to fly.
  if (reward.giveBoosters) {
    boosterRecapPopup->Open(BoosterManager::AddRandomBoosters(reward.quantity));
  } else if (reward.animatedCurrencyType == CurrencyType::Gem) {
    GemManager::Instance()->AddGems(reward.quantity, "purchase", "DAILY");
  } else {
    TokenManager::Instance()->OnTokenChanged(reward.quantity, sdk::ResourceFlowType::Source, "reward", "DAILY",
                                             reward.tokenType);
  }
  References().DailyMissionEventsManager->TriggerMissionEvent_OnDailyRewardClaimed();
  if (reward.giveBoosters) return;
  AnimatedCurrencyManager::Instance()->StartCollectCoinAnimation(*reward.animationOrigin, reward.animatedCurrencyType);
}

}  // namespace game
