/*
 * Runs one expedition slot from launch to claim. The state is not stored as such: it follows from
 * the saved launch flag and start time together with the configured duration, so it is correct
 * again after a restart. Launching and claiming write the save first and then raise a shared
 * event, on which every subscribed slot redraws, since one launch decides whether the others are
 * still free. Between those events a routine refreshes the countdown each second and switches the
 * slot to its claim display when time is up.
 */
#include "game/meta/expeditions/expedition_element.h"

#include <cmath>

#include "engine/core/calendar.h"
#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/render/assets/sprite.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/game_references.h"
#include "game/meta/expeditions/expedition_manager.h"
#include "game/meta/expeditions/expedition_reward_popup.h"
#include "game/meta/missions/daily_mission_events_manager.h"
#include "game/meta/onboarding/new_onboarding_manager.h"
#include "game/run/balancing/dvr.h"
#include "game/run/save/save_manager.h"
#include "game/shell/ads/rv_ticket_button.h"
#include "game/shell/analytics/studio_analytics.h"
#include "sdk/services/tracking/analytics.h"

namespace game {

namespace {

struct ExpeditionElementState {
  engine::Event<> onNumberOfOngoingExpeditionsChanged;
};

}  // namespace

// One event for all slots, held in global state, so it belongs to no single element.
engine::Event<>& ExpeditionElement::onNumberOfOngoingExpeditionsChanged() {
  return engine::Global<ExpeditionElementState>().onNumberOfOngoingExpeditionsChanged;
}

namespace {

using engine::TimeSpan;

// By `Length`.
constexpr std::string_view kLaunched[] = {StudioAnalytics::ShortExpeditionLaunched,
                                          StudioAnalytics::MediumExpeditionLaunched,
                                          StudioAnalytics::LongExpeditionLaunched};
constexpr std::string_view kCollected[] = {StudioAnalytics::ShortExpeditionRewardCollected,
                                           StudioAnalytics::MediumExpeditionRewardCollected,
                                           StudioAnalytics::LongExpeditionRewardCollected};

void Offer(RVTicketButton& button, bool isOffered, const std::string& placement) {
  button.GetObject().SetActive(isOffered);
  if (isOffered) sdk::Analytics::RewardedAdSuggested(placement);
}

}  // namespace

std::string ExpeditionTimeText(TimeSpan time) {
  if (time.Hours() > 0) return fmt::format("{:02}h {:02}min", time.Hours(), time.Minutes());
  if (time.Minutes() > 0) return fmt::format("{:02}min {:02}s", time.Minutes(), time.Seconds());
  return fmt::format("{:02}s", time.Seconds());
}

void ExpeditionElement::Describe(engine::Type<ExpeditionElement>& type) {
  using Self = ExpeditionElement;
  type.Field("ExpeditionRewardPopup", &Self::ExpeditionRewardPopup);
  type.Field("length", &Self::length);
  type.Field("expeditionSlot", &Self::expeditionSlot);
  type.Field("durationInHours", &Self::durationInHours);
  type.Field("rewards", &Self::rewards);
  type.Field("RVButton", &Self::RVButton);
  type.Field("RVReduceTimebyHalfExpeditionTimeButton", &Self::RVReduceTimebyHalfExpeditionTimeButton);
  type.Field("timeRemainingTMP", &Self::timeRemainingTMP);
  type.Field("timeRemainingDisplay", &Self::timeRemainingDisplay);
  type.Field("durationDisplay", &Self::durationDisplay);
  type.Field("claimDisplay", &Self::claimDisplay);
  type.Field("launchButton", &Self::launchButton);
  type.Field("claimButton", &Self::claimButton);
  type.Field("background", &Self::background).Default(".");
  type.Field("lightBG", &Self::lightBG);
  type.Field("darkBG", &Self::darkBG);
  type.Field("bar", &Self::bar);
  type.Operation("OnClick_Launch", &Self::OnClick_Launch);
  type.Operation("OnClick_ClaimRewards", &Self::OnClick_ClaimRewards);
}

std::string ExpeditionElement::PlacementName() const { return fmt::format("EXPEDITION_{}", engine::EnumName(length)); }

// The slot number must be a valid index into the saved array and differ between elements; two with
// the same number would share one launch.
ExpeditionData& ExpeditionElement::Data() const { return Progress().expeditionDatas[expeditionSlot]; }

TimeSpan ExpeditionElement::TimeRemaining() const {
  // The duration is cut to whole minutes: 0.33 hours is 19.8 minutes and counts as 19.
  return engine::Calendar::TimeLeft(Data().startTime.At(), TimeSpan::FromMinutes(std::trunc(durationInHours * 60)));
}

bool ExpeditionElement::IsRunning() const { return Data().expeditionLaunched && TimeRemaining() > TimeSpan(); }

// Stays true until the claim clears the flag. Without the flag, neither this nor IsRunning looks
// at the start time, so an old one left in the save does no harm.
bool ExpeditionElement::Completed() const { return Data().expeditionLaunched && TimeRemaining() <= TimeSpan(); }

// Serves both the free button and the RVButton callback, so both kinds of launch behave alike. It
// does not check the state itself and relies on SetDisplayState to show those buttons only on an
// idle slot.
void ExpeditionElement::OnClick_Launch() {
  Data().expeditionLaunched = true;
  Data().startTime = engine::Calendar::LocalNow();
  SaveManager::Commit();
  // Must follow the changes to the data, because the subscribers read them to pick their display.
  onNumberOfOngoingExpeditionsChanged().Raise();
  // Fills in the countdown at once, instead of up to a second later when KeepTime next wakes.
  RefreshTimeRemaining();
  StudioAnalytics::TrackExpeditionStatus(kLaunched[static_cast<int>(length)]);
  if (Progress().onboardingStep == NewOnboardingManager::AskToLaunch1StExpedition)
    References().newOnboarding->NextStep();
}

void ExpeditionElement::OnClick_ClaimRewards() {
  // Cleared before the event, so that this slot redraws as idle and no longer counts as ongoing
  // for the others.
  Data().expeditionLaunched = false;
  SaveManager::Commit();
  onNumberOfOngoingExpeditionsChanged().Raise();
  // Claim draws the reward and pays it out; the popup receives the result.
  ExpeditionRewardPopup->OpenPopup(rewards.Claim());
  // Takes this slot off the menu's count right away, without waiting for the manager's next tick.
  ExpeditionManager::Instance()->UpdateExpeditionsCount();
  References().DailyMissionEventsManager->TriggerMissionEvent_OnExpeditionCompleted(length);
  StudioAnalytics::TrackExpeditionStatus(kCollected[static_cast<int>(length)]);
}

void ExpeditionElement::HalveTimeRemaining() {
  // Moves the start into the past, since the remaining time is always computed from it. One hour
  // into a 4-hour expedition 3 hours are left; the start moves back by 1.5 hours and 1.5 remain.
  // The offset is kept as it was.
  Data().startTime = {Data().startTime.At() - TimeRemaining() * 0.5, Data().startTime.Offset()};
  RefreshTimeRemaining();
  SaveManager::Save(/*forceSave=*/true, /*saveTime=*/false);
}

void ExpeditionElement::OnStart() {
  onNumberOfOngoingExpeditionsChanged().Subscribe(this, &ExpeditionElement::SetDisplayState);
  RVButton->Initialize(PlacementName(), [this] { OnClick_Launch(); });
  RVReduceTimebyHalfExpeditionTimeButton->Initialize(PlacementReduceTimebyHalfName(), [this] { HalveTimeRemaining(); });
  // The event reports changes only, so the first display has to be set by hand.
  SetDisplayState();
}

void ExpeditionElement::OnEnable() { StartRoutine(KeepTime()); }

engine::Routine ExpeditionElement::KeepTime() {
  for (;;) {
    // Refreshing before the wait means that a slot shows the right time as soon as it is enabled.
    RefreshTimeRemaining();
    co_await engine::RealSeconds(1);
  }
}

void ExpeditionElement::SetDisplayState() {
  const bool isIdle = !Data().expeditionLaunched;
  // Counts launched slots, claimed ones excluded. An idle slot therefore shows either the free
  // button or RVButton, never both: while another slot is out or waits for its claim, it is
  // RVButton.
  const bool isFree = ExpeditionManager::NumberOfOngoingExpeditions() == 0;
  durationDisplay->SetActive(isIdle);
  timeRemainingDisplay->SetActive(IsRunning());
  claimDisplay->SetActive(Completed());
  claimButton->SetActive(Completed());
  launchButton->SetActive(isIdle && isFree);
  Offer(*RVButton, isIdle && !isFree, PlacementName());
  Offer(*RVReduceTimebyHalfExpeditionTimeButton, IsRunning() && DVR::RV_REDUCE_EXPEDITION_TIME_BY_HALF(),
        PlacementReduceTimebyHalfName());
  // A completed slot gets the light background again, like an idle one.
  background->SetSprite(IsRunning() ? darkBG : lightBG);
}

void ExpeditionElement::RefreshTimeRemaining() {
  // The countdown has run out, so the whole display changes over to claiming. SetDisplayState
  // never calls back into this method, so the two cannot loop.
  if (Completed()) return SetDisplayState();
  if (!IsRunning()) return;
  timeRemainingTMP->SetText(ExpeditionTimeText(TimeRemaining()));
  // The bar shows the elapsed share: with 1 of 4 hours left it stands at 0.75.
  bar->SetValue(1 - static_cast<float>(TimeRemaining().TotalHours()) / durationInHours);
}

}  // namespace game
