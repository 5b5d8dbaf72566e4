/*
 * Runs a button that gives a box for a rewarded video and is locked during a cooldown. StartTimer
 * begins the cooldown, OnUpdate carries it on, and the CountDown call that finds no time left
 * unlocks the button. Pause events and outside callers also switch the button on and off, so both
 * setters test the cooldown themselves.
 */
#include "game/shell/offers/rewarded_object_button.h"

#include "engine/core/clock.h"
#include "engine/motion/animator.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas/canvas_group.h"
#include "game/game_references.h"
#include "game/run/balancing/dvr.h"
#include "game/run/board/tray/spawn_button.h"
#include "game/run/board/tray/spawn_manager.h"
#include "game/run/flow/speed_manager.h"
#include "game/shell/ads/rv_ticket_button.h"
#include "sdk/services/tracking/analytics.h"

namespace game {
namespace {

float minTimeBetweenRewardedObject() { return static_cast<float>(DVR::MIN_TIME_BETWEEN_REWARDED_BOX()); }

}  // namespace

void RewardedObjectButton::Describe(engine::Type<RewardedObjectButton>& type) {
  type.Field("spawnManager", &RewardedObjectButton::spawnManager).Default("/*");
  type.Field("spawnButton", &RewardedObjectButton::spawnButton).Default("/*");
  type.Field("timer", &RewardedObjectButton::timer);
  type.Field("dial", &RewardedObjectButton::dial);
  type.Field("group", &RewardedObjectButton::group);
  type.Field("ticketButton", &RewardedObjectButton::ticketButton);
  type.Field("warning", &RewardedObjectButton::warning);
}

void RewardedObjectButton::OnStart() {
  SpeedManager& speed = *References().speedManager;
  speed.OnPauseGame.Subscribe(this, [this] { EnableRewardedObjectButtonInteractions(false); });
  speed.OnResumeGame.Subscribe(this, [this] { EnableRewardedObjectButtonInteractions(true); });
  ticketButton->Initialize(
      PlacementName, [this] { spawnButton->SpawnObjectWithRV(); }, [this] { return spawnManager->HasAvailableSlot(); },
      [this] { SlotsFullWarningMessage(); });
}

void RewardedObjectButton::EnableRewardedObjectButtonInteractions(bool enable) {
  group->SetInteractable(enable && !IsCoolingDown());
  // After a resume during the cooldown the button is not clickable but still catches touches, so
  // they do not reach what lies behind it.
  group->SetBlocksPointer(enable);
}

void RewardedObjectButton::SetInteractable(bool value) {
  group->SetInteractable(value && interactableFillBoxAnimation && !IsCoolingDown());
}

void RewardedObjectButton::SlotsFullWarningMessage() {
  warning->SetTrigger("Popup");
  spawnManager->FlashAllSlots();
}

void RewardedObjectButton::StartTimer() {
  m_timer = minTimeBetweenRewardedObject();
  // Must be set together with m_timer, or the first CountDown would take off all the time since
  // the previous cooldown.
  timerCheckedAt = engine::Clock::UnscaledTime();
  SetInteractable(false);
  timer->SetActive(true);
  // Draws the dial at once. It also ends a cooldown configured as 0, which OnUpdate would skip,
  // leaving the button locked.
  CountDown();
}

void RewardedObjectButton::OnUpdate() {
  if (IsCoolingDown()) CountDown();
}

void RewardedObjectButton::CountDown() {
  const double now = engine::Clock::UnscaledTime();
  // The exchange returns the last check and stores this one. Time without updates is therefore
  // caught up in one step: a check at 100 and the next at 130 take off 30 seconds.
  m_timer -= static_cast<float>(now - std::exchange(timerCheckedAt, now));
  dial.Show(m_timer, minTimeBetweenRewardedObject());
  if (IsCoolingDown()) return;

  // Reached once per cooldown, since OnUpdate stops calling when m_timer is no longer above 0; the
  // suggestion is thus tracked once.
  SetInteractable(true);
  sdk::Analytics::RewardedAdSuggested(PlacementName);
  timer->SetActive(false);
}

}  // namespace game
