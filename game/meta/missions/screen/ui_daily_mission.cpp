/*
 * Draws one mission as a row and turns the player's presses into claims, skips and replacements.
 * SetMission ties the row to a mission, whose progress events then lead to Refresh, which redraws
 * everything from the mission's current state. Claims and both kinds of skip go through Claim,
 * while a replacement only raises Replaced and leaves the exchange to the listener. Prices and
 * permissions come from the mission's cost assets, subject to the remote configuration where there
 * is one. Each action is reported to analytics after it has been carried out.
 */
#include "game/meta/missions/screen/ui_daily_mission.h"

#include "engine/core/text.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/render/assets/sprite.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/meta/missions/daily_mission_manager.h"
#include "game/meta/packages/meta_services.h"
#include "game/meta/packages/wallet.h"
#include "game/shell/ads/rv_ticket_button.h"
#include "sdk/core/proxy/pelko_korvel_proxy.h"

namespace game {
namespace {

using RemoteConfig = DummyDailyMissionsRemoteConfig;

// Duration of the tween that moves the progress bar.
constexpr float kFillingTime = 0.25f;
constexpr float kClaimedAlpha = 0.5f;

/// What skipping or replacing a mission costs in currency.
struct CurrencyOffer {
  MissionSkipType type;
  const MissionCurrencyCostBase* cost;
  // Selects the block of the remote configuration to read, so that one struct serves both skipping
  // and replacing.
  RemoteConfig::CurrencyCost RemoteConfig::*remoteCost;

  bool IsAllowed() const {
    const RemoteConfig* remote = DailyMissionSettings::Instance->RemoteConfig();
    // The remote configuration can forbid an offer but not create one: without a cost asset, or
    // with a type of RewardVideo, the answer is no whatever it allows. Without a remote
    // configuration the mission's own terms decide.
    return cost && type != MissionSkipType::RewardVideo && (!remote || (remote->*remoteCost).allow);
  }

  void ShowPrice(const MissionBase& mission, UIUseCurrencyButton& button) const {
    // This also guards the lines below, since an allowed offer is known to have a cost asset.
    if (!IsAllowed()) return;
    const RemoteConfig* remote = DailyMissionSettings::Instance->RemoteConfig();
    button.SetCurrencyData(cost->Currency());
    // The remote configuration may override the amount, but the currency still comes from the
    // asset.
    button.SetCost(remote && remote->isOverridingCurrencyCost ? remote->CostOf(mission, remote->*remoteCost)
                                                              : cost->GetCost(mission));
  }
};

CurrencyOffer SkipOffer(const MissionBase& mission) {
  return {mission.SkipType, mission.CurrencySkip, &RemoteConfig::skipWithCurrency};
}

CurrencyOffer ReplaceOffer(const MissionBase& mission) {
  return {mission.ReplaceType, mission.CurrencyReplace, &RemoteConfig::replaceWithCurrency};
}

}  // namespace

void UIDailyMission::Describe(engine::Type<UIDailyMission>& type) {
  using Self = UIDailyMission;
  type.Field("animator", &Self::animator).Default(".");
  type.Field("group", &Self::group).Default(".");
  type.Field("background", &Self::background).Default(".");
  type.Field("label", &Self::label);
  type.Field("icon", &Self::icon);
  type.Field("rewardBackground", &Self::rewardBackground);
  type.Field("rewardBackgroundGrey", &Self::rewardBackgroundGrey);
  type.Field("rewardBackgroundBlue", &Self::rewardBackgroundBlue);
  type.Field("rewardIcon", &Self::rewardIcon);
  type.Field("rewardAmount", &Self::rewardAmount);
  type.Field("hideRewardAmountIfOne", &Self::hideRewardAmountIfOne);
  type.Field("progressionBarFill", &Self::progressionBarFill);
  type.Field("progressionText", &Self::progressionText);
  type.Field("isCompletedCheck", &Self::isCompletedCheck);
  type.Field("claim", &Self::claim);
  type.Field("claimed", &Self::claimed);
  type.Field("skipWithRvTicketButton", &Self::skipWithRvTicketButton);
  type.Field("skipWithCurrencyButton", &Self::skipWithCurrencyButton);
  type.Field("replaceWithRvButton", &Self::replaceWithRvButton);
  type.Field("replaceWithCurrencyButton", &Self::replaceWithCurrencyButton);
  type.Field("inProgressBackgroundColor", &Self::inProgressBackgroundColor);
  type.Field("completedBackgroundColor", &Self::completedBackgroundColor);
  type.Field("claimedBackgroundColor", &Self::claimedBackgroundColor);
  type.Operation("OnClick_Claim", &Self::OnClick_Claim);
  type.Operation("OnSkippedWithCurrency", &Self::OnSkippedWithCurrency);
  type.Operation("OnReplacedWithCurrency", &Self::OnReplacedWithCurrency);
  type.Operation("OnClaimedAnimationOver", &Self::OnClaimedAnimationOver);
}

// The mission must not be null, as it is used at once. The panel reuses rows and may pass the
// mission a row already has, so the old subscriptions go first; otherwise the row would go on
// reacting to a mission it no longer shows.
void UIDailyMission::SetMission(std::shared_ptr<MissionBase> mission) {
  if (_mission) {
    _mission->ProgressionChanged.Unsubscribe(this);
    _mission->Completed.Unsubscribe(this);
  }
  _mission = std::move(mission);
  _mission->ProgressionChanged.Subscribe(this, &UIDailyMission::Refresh);
  _mission->Completed.Subscribe(this, [this] { animator->SetTrigger("Completed"); });
  skipWithRvTicketButton->Initialize(
      "Skip_DailyMission_RV", [this] { OnSkippedWithRV(); }, {}, {}, _mission->Id);
  // The suffix gives the replace button a different id from the skip button of the same mission.
  replaceWithRvButton->Initialize(
      "Replace_DailyMission_RV", [this] { OnReplacedWithRV(); }, {}, {}, _mission->Id + "_Replace");
  // Starts the bar empty, so that the tween begun in Refresh fills it from zero and not from the
  // previous mission's progress.
  progressionBarFill->SetValue(0);
  Refresh();
}

void UIDailyMission::Claim(bool force) {
  // The mission is claimed before the event is raised, because the panel reacts by sorting its
  // rows on HasBeenClaimed.
  _mission->Claim(this, force);
  Claimed.Raise(this);
}

// Only starts the animation. The row leaves the panel later, when OnClaimedAnimationOver raises
// Hidden.
void UIDailyMission::Hide() { animator->SetTrigger("Claimed"); }

void UIDailyMission::PopIn() { animator->SetTrigger("PopIn"); }

void UIDailyMission::OnClick_Claim() {
  Claim(/*force=*/false);
  Analytics("Completed");
}

void UIDailyMission::OnSkippedWithRV() {
  // A skip is a forced claim, so it takes the same path as a finished mission and raises the same
  // event.
  Claim(/*force=*/true);
  Analytics("Skip_RV");
}

void UIDailyMission::OnSkippedWithCurrency() {
  Claim(/*force=*/true);
  AnalyticsCurrency("Skip", *skipWithCurrencyButton);
}

void UIDailyMission::OnReplacedWithRV() {
  Replaced.Raise(this);
  Analytics("GetNew_RV");
}

void UIDailyMission::OnReplacedWithCurrency() {
  Replaced.Raise(this);
  AnalyticsCurrency("GetNew", *replaceWithCurrencyButton);
}

void UIDailyMission::OnCreate() {
  // The buttons belong to the row and not to its mission, so one subscription lasts through every
  // SetMission. A change in usability alters which buttons show, not their prices.
  skipWithCurrencyButton->UsabilityChanged.Subscribe(this, &UIDailyMission::RefreshActions);
  replaceWithCurrencyButton->UsabilityChanged.Subscribe(this, &UIDailyMission::RefreshActions);
}

void UIDailyMission::Refresh() {
  const bool isClaimed = _mission->HasBeenClaimed();
  label->SetText(_mission->Name);
  icon->SetSprite(_mission->Icon);
  icon->GetObject().SetActive(_mission->Icon.Get() != nullptr);
  claim->SetActive(_mission->CanBeClaimed());
  claimed->SetActive(isClaimed);
  group->SetAlpha(isClaimed ? kClaimedAlpha : 1);
  // Three states share the background: in progress, completed but unclaimed, and claimed.
  background->SetColor(!_mission->IsCompleted() ? inProgressBackgroundColor
                       : isClaimed              ? claimedBackgroundColor
                                                : completedBackgroundColor);
  RefreshReward();
  RefreshProgress();
  // Prices are set before RefreshActions asks the currency buttons whether they can be used.
  RefreshCosts();
  RefreshActions();
}

void UIDailyMission::RefreshReward() const {
  const MissionReward* reward = _mission->RewardType;
  rewardBackground->SetSprite(_mission->IsCompleted() ? rewardBackgroundBlue : rewardBackgroundGrey);
  rewardIcon->GetObject().SetActive(reward != nullptr);
  // With the hiding flag on, a reward of 1 shows its icon alone and a reward of 2 shows the number
  // too. Without a reward asset neither appears.
  rewardAmount->GetObject().SetActive(reward && (!hideRewardAmountIfOne || _mission->Reward > 1));
  if (reward) rewardIcon->SetSprite(reward->Icon());
  rewardAmount->SetText(std::to_string(_mission->Reward));
}

void UIDailyMission::RefreshProgress() const {
  using engine::ui::Slider;
  // Ends a tween that is still running, so that two of them do not write to the slider at once
  // when progress changes quickly.
  engine::tween::Kill(*progressionBarFill);
  engine::tween::Property(*progressionBarFill, &Slider::Value, &Slider::SetValue, _mission->ProgressionAmount(),
                          kFillingTime)
      .SetEase(engine::Ease::OutQuart);
  progressionText->SetText(_mission->ProgressionInfo());
  progressionText->GetObject().SetActive(!_mission->IsCompleted());
  isCompletedCheck->SetActive(_mission->IsCompleted());
}

void UIDailyMission::RefreshCosts() const {
  // A finished mission keeps its last price, which the report of a paid skip quotes.
  if (_mission->IsCompleted()) return;
  // Only the price for the mission's own mode is updated; the other currency button stays hidden.
  if (_mission->SkipMode == MissionSkipMode::Skip) SkipOffer(*_mission).ShowPrice(*_mission, *skipWithCurrencyButton);
  if (_mission->SkipMode == MissionSkipMode::Replace) {
    ReplaceOffer(*_mission).ShowPrice(*_mission, *replaceWithCurrencyButton);
  }
}

void UIDailyMission::RefreshActions() const {
  // Treating a completed mission as mode None hides all four buttons. Otherwise at most one shows,
  // since the mode picks the pair and the paysTo flag picks one of the two.
  const MissionSkipMode mode = _mission->IsCompleted() ? MissionSkipMode::None : _mission->SkipMode;
  // A skip of type Currency keeps its currency button even when it cannot be used, whereas type
  // Both then falls back to the video button. A replacement falls back to video whenever its
  // currency button cannot be used.
  const bool paysToSkip = SkipOffer(*_mission).IsAllowed() &&
                          (_mission->SkipType == MissionSkipType::Currency || skipWithCurrencyButton->CanBeUsed());
  const bool paysToReplace = ReplaceOffer(*_mission).IsAllowed() && replaceWithCurrencyButton->CanBeUsed();
  skipWithCurrencyButton->GetObject().SetActive(mode == MissionSkipMode::Skip && paysToSkip);
  skipWithRvTicketButton->GetObject().SetActive(mode == MissionSkipMode::Skip && !paysToSkip);
  replaceWithCurrencyButton->GetObject().SetActive(mode == MissionSkipMode::Replace && paysToReplace);
  replaceWithRvButton->GetObject().SetActive(mode == MissionSkipMode::Replace && !paysToReplace);
}

void UIDailyMission::Analytics(std::string_view action) const {
  const DailyMissionManager& manager = *DailyMissionManager::Instance();
  const std::string_view tier = engine::Trim(_mission->Tier->displayName);
  const IGameInfo* game = MetaServices::GameInfo();
  // Action Skip_RV on mission Kill of tier Easy, with 2 of 3 missions claimed at level 7, gives
  // DailyMissions:Skip_RV:Kill_Easy:2_3:Level_7. A blank tier name drops its underscore as well,
  // and without game info the level is 0.
  sdk::PelkoKorvelProxy::Instance().TrackDesignEvent(
      fmt::format("DailyMissions:{}:{}{}{}:{}_{}:Level_{}", action, _mission->Id, tier.empty() ? "" : "_", tier,
                  manager.ClaimedMissionsCount(), manager.Missions().size(), game ? game->CurrentLevel() : 0),
      0);
}

void UIDailyMission::AnalyticsCurrency(std::string_view type, const UIUseCurrencyButton& paid) const {
  // Type Skip, paid with 40 of a currency named Gems, becomes the action Skip_Gems:40.
  Analytics(fmt::format("{}_{}:{}", type, paid.Currency()->Name(), paid.Cost()));
}

}  // namespace game
