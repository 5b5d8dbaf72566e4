/*
 * Keeps the day's XP and pays out the chests that it unlocks. Both the XP and the claimed flags
 * live in the shared `Progress()`, which the manager writes and each chest reads. A change of XP
 * is stored and committed, then moves the bar and raises `onDailyXPChanged`; the chests answer by
 * working out their state again. A chest that has become claimable schedules its own opening,
 * which goes back into the manager to grant the rewards, save and show the popup.
 */
#include "game/meta/missions/daily_xp_manager.h"

#include "engine/core/saturating.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text/text.h"
#include "game/meta/currencies/gem_manager.h"
#include "game/meta/currencies/tickets_manager.h"
#include "game/meta/currencies/token_manager.h"
#include "game/meta/expeditions/expedition_reward_popup.h"
#include "game/meta/upgrades/upgrade_manager.h"
#include "game/run/boosters/booster_manager.h"
#include "game/run/save/save_manager.h"
#include "game/shell/analytics/studio_analytics.h"

namespace game {
namespace {

using Reward = ExpeditionRewardPopup::Entry;

constexpr float kFullBar = 100;
constexpr float kFillingTime = 1;
constexpr float kShakingTime = 0.5f;
constexpr std::string_view kItemType = "gameplay";
constexpr std::string_view kItemId = "MissionComplete";
constexpr std::string_view kChestCounters[] = {StudioAnalytics::SmallChestClaimed, StudioAnalytics::MediumChestClaimed,
                                               StudioAnalytics::BigChestClaimed};

/// The first three reward types have the numbers of their tokens.
RewardType RewardTypeOf(Token token) { return static_cast<RewardType>(token); }

// Lists the currency gains first, one per token, then the fixed rewards as configured. A
// multiplier of 0.5 and a highest upgrade price of 300 give 150 of that token; a gain of 0 leaves
// no entry, so the popup doesn't show it.
std::vector<Reward> RewardsOf(const DailyXPManager::ChestRewardList& chest) {
  std::vector<Reward> rewards;
  for (const Token token : kAllTokens) {
    const auto price = static_cast<float>(UpgradeManager::Instance()->GetHighestUpgradePrice(token));
    const int gain = engine::SaturatingCast<int>(chest.softCurrencyMultiplier * price);
    if (gain > 0) rewards.push_back({RewardTypeOf(token), gain});
  }
  for (const DailyChestReward& fixed : chest.rewardList) rewards.push_back({fixed.rewardType, fixed.quantity});
  return rewards;
}

// Pays one entry into the manager that owns its currency. Boosters are drawn at random here, so
// the ones drawn are appended to `drawnBoosters` for the caller to show; several booster entries
// add up in the same list.
void Grant(Reward reward, std::vector<BoosterType>& drawnBoosters) {
  if (reward.type == RewardType::Gem) return GemManager::Instance()->AddGems(reward.amount, kItemType, kItemId);
  if (reward.type == RewardType::RVTicket)
    return TicketsManager::Instance()->AddTickets(reward.amount, kItemType, kItemId);
  if (reward.type == RewardType::Booster) {
    std::ranges::copy(BoosterManager::AddRandomBoosters(reward.amount), std::back_inserter(drawnBoosters));
  }
  for (const Token token : kAllTokens) {
    // `Token_All` pays the full amount of each token, not a share: 50 means 50 of every one in
    // `kAllTokens`.
    if (reward.type != RewardType::Token_All && reward.type != RewardTypeOf(token)) continue;
    TokenManager::Instance()->OnTokenChanged(reward.amount, sdk::ResourceFlowType::Source, kItemType, kItemId, token);
  }
}

}  // namespace

void DailyChestReward::Describe(engine::Type<DailyChestReward>& type) {
  type.Field("rewardType", &DailyChestReward::rewardType);
  type.Field("quantity", &DailyChestReward::quantity);
}

void DailyXPManager::ChestRewardList::Describe(engine::Type<ChestRewardList>& type) {
  type.Field("softCurrencyMultiplier", &ChestRewardList::softCurrencyMultiplier);
  type.Field("rewardList", &ChestRewardList::rewardList);
}

void DailyXPManager::Describe(engine::Type<DailyXPManager>& type) {
  type.Field("chestRewardsLists", &DailyXPManager::chestRewardsLists);
  type.Field("bar", &DailyXPManager::bar);
  type.Field("counter", &DailyXPManager::counter);
  type.Field("rewardPopup", &DailyXPManager::rewardPopup);
}

void DailyXPManager::SetXP(int amount) {
  Progress().dailyXP = amount;
  SaveManager::Commit();
  ShowXP(0);
}

void DailyXPManager::AddXP(int amount) {
  // Saturating, so a large gain stops at the limit of `int` instead of wrapping to a negative XP
  // that would lock the chests again.
  Progress().dailyXP = engine::SaturatingAdd(Progress().dailyXP, amount);
  SaveManager::Commit();
  ShowXP(kFillingTime);
}

void DailyXPManager::ResetXP() {
  // The flags are cleared before `SetXP`, because that call commits the save and raises the event.
  // The chests then see the new flags and the XP of 0 together.
  Progress().dailyChestClaimed.fill(false);
  SetXP(0);
}

void DailyXPManager::ClaimRewardPopup(int chestIndex) {
  // Marked before anything is granted, so `CanBeClaimed` is already false for whatever runs during
  // the grants. There is no check here: the caller must have made sure that the chest can be
  // claimed, and the index must be valid for both the flags and `chestRewardsLists`.
  Progress().dailyChestClaimed[chestIndex] = true;
  const std::vector<Reward> rewards = RewardsOf(chestRewardsLists[chestIndex]);
  std::vector<BoosterType> randomBoosters;
  for (const Reward reward : rewards) Grant(reward, randomBoosters);
  SaveManager::Commit();
  rewardPopup->OpenPopup(rewards, std::move(randomBoosters));
  // Only the first three chests have a counter, so a further one is paid without being tracked.
  if (chestIndex < std::ssize(kChestCounters)) StudioAnalytics::TrackDailyMissionStatus(kChestCounters[chestIndex]);
}

void DailyXPManager::OnStart() { ShowXP(0); }

void DailyXPManager::ShowXP(float seconds) {
  // The slider works in fractions of the full bar: 45 XP gives 0.45.
  const float filled = static_cast<float>(Progress().dailyXP) / kFullBar;
  // A fill that is still running is ended first, or two tweens would pull the bar towards
  // different values.
  engine::tween::Kill(*bar);
  engine::tween::Property(*bar, &engine::ui::Slider::Value, &engine::ui::Slider::SetValue, filled, seconds).Unscaled();
  counter->SetText(std::to_string(Progress().dailyXP));
  // Raised at once, without waiting for the bar to fill, so a chest may begin to shake while the
  // bar is still moving.
  onDailyXPChanged.Raise();
}

void UIDailyChest::Describe(engine::Type<UIDailyChest>& type) {
  type.Field("chestIndex", &UIDailyChest::chestIndex);
  type.Field("xpNeeded", &UIDailyChest::xpNeeded);
  type.Field("DailyXPManager", &UIDailyChest::DailyXPManager).Default("*");
  type.Field("chestOpen", &UIDailyChest::chestOpen);
  type.Field("chestClosed", &UIDailyChest::chestClosed);
  type.Field("chestAnimator", &UIDailyChest::chestAnimator).Default(".");
  type.Operation("OnClick_SelectChest", &UIDailyChest::OnClick_SelectChest);
}

void UIDailyChest::SetOpenClosedState() {
  // Open means reached and already claimed. A chest that is reached but unclaimed still shows as
  // closed, and shakes.
  const bool isOpen = Progress().dailyXP >= xpNeeded && !CanBeClaimed();
  chestOpen->SetActive(isOpen);
  chestClosed->SetActive(!isOpen);
  chestAnimator->SetBool("Shake", CanBeClaimed());
  // If the XP changes again within the half second, another call is scheduled. The first one
  // claims the chest and the later ones end at the check in `OnClick_SelectChest`.
  if (CanBeClaimed()) engine::tween::DelayedCall(this, kShakingTime, [this] { OnClick_SelectChest(); }).Unscaled();
}

void UIDailyChest::OnClick_SelectChest() {
  if (!CanBeClaimed()) return;
  DailyXPManager->ClaimRewardPopup(chestIndex);
  SetOpenClosedState();
}

void UIDailyChest::OnStart() {
  DailyXPManager->onDailyXPChanged.Subscribe(this, &UIDailyChest::SetOpenClosedState);
  // Run once by hand, since the stored XP may already reach this chest and the manager may have
  // raised its event before this subscription.
  SetOpenClosedState();
}

bool UIDailyChest::CanBeClaimed() const {
  return Progress().dailyXP >= xpNeeded && !Progress().dailyChestClaimed[chestIndex];
}

}  // namespace game
