/*
 * Runs a rewarded offer from press to reward, paid by a ticket or by a video. A press first asks
 * the offer's own callbacks whether it may go ahead. A ticket then grants the reward within the
 * same call, whereas a video only starts, and the reward follows when the SDK's rewarded event
 * names this button's placement. `Initialize` has to bind the offer before a press can grant
 * anything. The same ticket count chooses both the look and the path of a press.
 */
#include "game/shell/ads/rv_ticket_button.h"

#include "engine/motion/animator.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "game/meta/currencies/tickets_manager.h"
#include "game/run/save/save_manager.h"
#include "game/shell/ads/ads_manager.h"
#include "sdk/services/static_events.h"

namespace game {
namespace {

bool HasTicket() { return Progress().tickets > 0; }

}  // namespace

void RVTicketButton::Describe(engine::Type<RVTicketButton>& type) {
  type.Field("waitForRVLoadingBehavior", &RVTicketButton::waitForRVLoadingBehavior);
  type.Field("InRunRV", &RVTicketButton::InRunRV);
  type.Field("noAdPopupAnimator", &RVTicketButton::noAdPopupAnimator);
  type.Field("ticketButtonVisuals", &RVTicketButton::ticketButtonVisuals);
  type.Field("rvButtonVisuals", &RVTicketButton::rvButtonVisuals);
  type.Field("button", &RVTicketButton::button).Default(".");
  type.Field("onAccepted", &RVTicketButton::onAccepted);
}

void RVTicketButton::Initialize(std::string_view placementName, std::function<void()> rewardMethod,
                                std::function<bool()> condition, std::function<void()> cantWatchRVMethod,
                                std::string_view uniqueRvPlacementID) {
  RV_Placement_Name = placementName;
  // Without an id of its own, the button is known by its placement name.
  // `Events_onRewardedVideoAdRewardedEvent` compares against this value, so it must never stay
  // empty for a named placement.
  _uniqueRvPlacementID = uniqueRvPlacementID.empty() ? placementName : uniqueRvPlacementID;
  onRewardGranted = std::move(rewardMethod);
  conditionToTriggerRV = std::move(condition);
  onRVNotWatchable = std::move(cantWatchRVMethod);
}

void RVTicketButton::OfferOnlyWhile(std::function<bool()> givesSomething) { givesAnything = std::move(givesSomething); }

void RVTicketButton::OnCreate() {
  button->onClick.Subscribe(this, &RVTicketButton::OnClick);
  // Gaining the first ticket or spending the last swaps the visuals at once, without waiting for
  // the next `OnEnable`.
  TicketsManager::onTicketsChanged().Subscribe(this, &RVTicketButton::ShowLook);
  sdk::Events::onRewardedVideoAdRewardedEvent.Subscribe(this, &RVTicketButton::Events_onRewardedVideoAdRewardedEvent);
  if (waitForRVLoadingBehavior) {
    sdk::Events::onRewardedVideoAvailabilityChangedEvent.Subscribe(
        this, &RVTicketButton::OnRewardedVideoAvailabilityChangedEvent);
  }
}

// A hidden animator forgets its state, so the spinner is started at every showing.
void RVTicketButton::OnEnable() {
  ShowLook();
  if (waitForRVLoadingBehavior && !AdsManager::fastRewardedAdAvailable())
    noAdPopupAnimator->SetTrigger("StartSpinLoop");
}

void RVTicketButton::ShowLook() {
  ticketButtonVisuals->SetActive(HasTicket());
  rvButtonVisuals->SetActive(!HasTicket());
}

void RVTicketButton::OnClick() {
  if (HasTicket()) {
    OnClick_SpendTicket();
  } else {
    OnClick_WatchRV();
  }
}

void RVTicketButton::OnClick_SpendTicket() {
  // The method is public, so it checks the ticket itself instead of relying on `OnClick`. Asking
  // after `AskOffer` also covers a callback that changes the count.
  if (!AskOffer() || !HasTicket()) return;
  TicketsManager::Instance()->SpendTickets(1, "upgrade", "RV_" + RV_Placement_Name);
  // Listeners hear of the accepted press before the reward runs, as they do on the video path.
  onAccepted.Raise();
  GetReward();
}

void RVTicketButton::OnClick_WatchRV() {
  if (!AskOffer()) return;
  // A true result means only that the video was asked for; the reward waits for the rewarded
  // event.
  if (AdsManager::Instance()->TryShowRewardVideo(RV_Placement_Name, {}, InRunRV, _uniqueRvPlacementID)) {
    onAccepted.Raise();
  } else if (!waitForRVLoadingBehavior) {
    noAdPopupAnimator->SetTrigger("appear");
  }
}

bool RVTicketButton::AskOffer() const {
  // Nothing to tell: the offer is on its way out.
  if (!GivesSomething()) return false;
  if (CheckConditionToTriggerRV()) return true;
  if (onRVNotWatchable) onRVNotWatchable();
  return false;
}

void RVTicketButton::GetReward() const {
  // A copy, since a reward may bind the button anew.
  if (const std::function<void()> reward = onRewardGranted) reward();
  // What a video or a ticket paid for, such as a box in the tray, is on the disk with the frame that shows it.
  SaveManager::Commit();
}

void RVTicketButton::Events_onRewardedVideoAdRewardedEvent() {
  // The event carries no placement, so each subscribed button compares the current ad's name with
  // its own id. Two buttons with equal ids would both grant their reward.
  if (AdsManager::adName() == _uniqueRvPlacementID) GetReward();
}

void RVTicketButton::OnRewardedVideoAvailabilityChangedEvent(bool available, const sdk::AdInfo& ad) {
  // News about other ad units, or that an ad is gone, leaves the spinner running.
  if (!available || ad.PlacementId != AdsManager::FastRewardedVideoAdUnitID()) return;
  noAdPopupAnimator->SetTrigger("StopSpinLoop");
  sdk::Events::onRewardedVideoAvailabilityChangedEvent.Unsubscribe(this);
}

}  // namespace game
