/*
 * Removes a locked area in exchange for dollars or a watched video. At the start it looks for a
 * stored unlock and sets up the price or the video offer. Pointer presses lead to the payment,
 * while the ticket button and the reward event lead to the video unlock. These ways meet in
 * Unlock, which stores the result and tells the subscribers of onRemoved.
 */
#include "game/run/board/grid/grid_blocker.h"

#include "engine/core/number_text.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/text/text.h"
#include "game/game_references.h"
#include "game/run/board/play_area_interraction.h"
#include "game/run/board/toy_manager.h"
#include "game/run/flow/speed_manager.h"
#include "game/run/save/save_manager.h"
#include "game/shell/ads/ads_manager.h"
#include "game/shell/ads/rv_ticket_button.h"
#include "game/shell/analytics/studio_analytics.h"
#include "platform/preferences.h"
#include "sdk/services/enumerations.h"
#include "sdk/services/static_events.h"
#include "sdk/services/tracking/analytics.h"

namespace game {
namespace {

constexpr float kUnlockSeconds = 1;
constexpr double kNoMoneySeconds = 1;

}  // namespace

void GridBlocker::Describe(engine::Type<GridBlocker>& type) {
  type.Field("price", &GridBlocker::price);
  type.Field("objectName", &GridBlocker::objectName);
  // The price and the no-money notice serve areas sold for dollars, the group and the ticket
  // button those with a video, so each kind can lack the other's parts.
  type.Field("priceText", &GridBlocker::priceText).Optional();
  type.Field("confetti", &GridBlocker::confetti);
  type.Field("anim", &GridBlocker::anim).Default(".");
  type.Field("noMoney", &GridBlocker::noMoney).Optional();
  type.Field("collider", &GridBlocker::collider).Default(".");
  type.Field("unlockedWithRV", &GridBlocker::unlockedWithRV);
  type.Field("group", &GridBlocker::group).Optional();
  type.Field("ticketButton", &GridBlocker::ticketButton).Optional();
}

std::string GridBlocker::PlacementName() const { return GetObject().Name() + "_Unlocking_RV"; }

void GridBlocker::OnStart() {
  // The key's presence is enough; its value is not read.
  if (platform::GetPreferences().HasKey(GetObject().Name())) {
    unlocked = true;
    onRemoved.Raise();
    GetObject().SetActive(false);
  }
  if (unlockedWithRV) {
    OfferVideo();
  } else {
    priceText->SetText(engine::NumberText(price) + " <sprite=0>");
  }
}

void GridBlocker::OfferVideo() {
  sdk::Analytics::RewardedAdSuggested(PlacementName());
  sdk::Events::onRewardedVideoAdRewardedEvent.Subscribe(this, &GridBlocker::UnlockWithRV);
  References().speedManager->OnPauseGame.Subscribe(this, [this] { SetOfferEnabled(false); });
  // A resume must not revive the offer of an area that is already unlocked.
  References().speedManager->OnResumeGame.Subscribe(this, [this] { SetOfferEnabled(!unlocked); });
  ticketButton->Initialize(PlacementName(), [this] { Unlock(); });
}

void GridBlocker::SetOfferEnabled(bool enabled) {
  group->SetInteractable(enabled);
  group->SetBlocksPointer(enabled);
}

void GridBlocker::OnPointerDown(const engine::ui::PointerEvent&) {
  if (PlayAreaInterraction::m_interraction() && !unlockedWithRV) TryUnlockWithMoney();
}

void GridBlocker::TryUnlockWithMoney() {
  if (unlocked) return;
  ButtonToy::ToyManager& toyManager = *ButtonToy::ToyManager::Instance();
  if (toyManager.HasEnoughMoney(price)) {
    // Paid before Unlock, because Unlock commits the save and would otherwise store the balance
    // from before the purchase.
    toyManager.AddResourceDollar(-price, sdk::ResourceFlowType::Sink, "purchase", objectName);
    Unlock();
  } else {
    // Stops the earlier notice's wait. After taps at 0 and 0.6 seconds, the first routine would
    // otherwise hide the second notice at 1 instead of 1.6.
    StopAllRoutines();
    StartRoutine(ShowNoMoney());
  }
}

engine::Routine GridBlocker::ShowNoMoney() {
  // Off and on again restarts its animation.
  noMoney->SetActive(false);
  noMoney->SetActive(true);
  co_await engine::RealSeconds(kNoMoneySeconds);
  noMoney->SetActive(false);
}

void GridBlocker::UnlockWithRV() {
  // The reward event can come from another placement's video, so the ad's name must match this
  // area.
  if (AdsManager::adName() == PlacementName()) Unlock();
}

void GridBlocker::Unlock() {
  // Sets the flag and reads its old value in one step, so that a video reported by both the button
  // and the event unlocks once.
  if (std::exchange(unlocked, true)) return;
  if (unlockedWithRV) group->SetInteractable(false);
  // Disabled at once, since the object itself stays active for another second to show the confetti
  // and the animation.
  collider->SetEnabled(false);
  confetti->SetActive(true);
  anim->SetTrigger("Unlock");
  engine::tween::DelayedCall(this, kUnlockSeconds, [this] { GetObject().SetActive(false); }).Unscaled();
  platform::GetPreferences().SetInt(GetObject().Name(), 1);
  // With the money that paid for it, which lives in the save.
  SaveManager::Commit();
  StudioAnalytics::TrackDesignEventWithPlaytime("Upgrade:UnlockingArea:Unlocked_" + GetObject().Name());
  onRemoved.Raise();
}

}  // namespace game
