/*
 * Controls the expeditions' menu button, its badge and the popup. Ongoing expeditions are counted
 * straight from the save, while completed ones are asked of the slot elements, which know their
 * durations. A routine recounts once a second, so the badge appears when an expedition returns
 * while the menu is open. An empty badge text has a meaning of its own: it marks the badge that
 * draws attention to the button before its first use, and the routine leaves it alone.
 */
#include "game/meta/expeditions/expedition_manager.h"

#include <algorithm>

#include "engine/core/calendar.h"
#include "engine/core/clock.h"
#include "engine/scene/object.h"
#include "engine/ui/text/text.h"
#include "game/game_references.h"
#include "game/meta/expeditions/expedition_element.h"
#include "game/meta/onboarding/new_onboarding_manager.h"
#include "game/run/save/save_manager.h"
#include "game/shell/analytics/studio_analytics.h"

namespace game {

void ExpeditionManager::Describe(engine::Type<ExpeditionManager>& type) {
  using Self = ExpeditionManager;
  type.Field("popup", &Self::popup);
  type.Field("expeditions", &Self::expeditions);
  type.Field("openButton", &Self::openButton);
  type.Field("completedExpeditionsCounter", &Self::completedExpeditionsCounter);
  type.Field("counter", &Self::counter);
  type.Field("StartingRunNumber", &Self::StartingRunNumber);
  type.Operation("CheckVisible", &Self::CheckVisible);
  type.Operation("OnClick_OpenPopup", &Self::OnClick_OpenPopup);
  type.Operation("OnClick_ClosePopup", &Self::OnClick_ClosePopup);
}

int ExpeditionManager::NumberOfOngoingExpeditions() {
  // Needs no instance and no elements, so slots can call it while they set up their own display.
  return static_cast<int>(std::ranges::count_if(Progress().expeditionDatas, &ExpeditionData::expeditionLaunched));
}

int ExpeditionManager::NumberOfCompletedExpeditions() const {
  return static_cast<int>(std::ranges::count_if(expeditions, [](const auto& slot) { return slot->Completed(); }));
}

bool ExpeditionManager::IsAnyExpeditionLaunched() const { return NumberOfOngoingExpeditions() > 0; }

std::vector<engine::TimeSpan> ExpeditionManager::GetExpeditionsRemainingTime() const {
  std::vector<engine::TimeSpan> times;
  for (const auto& slot : expeditions) {
    if (slot->IsRunning()) times.push_back(slot->TimeRemaining());
  }
  return times;
}

void ExpeditionManager::CheckVisible() {
  const bool isOpen = Progress().worldAttemptsDictionary.GetTotalAttempt() >= StartingRunNumber &&
                      Progress().onboardingStep >= NewOnboardingManager::AskToOpenStore;
  openButton->SetActive(isOpen);
  if (!isOpen) return;
  // Has to run before the badge is forced on below, because with a count of 0 it hides the badge.
  UpdateExpeditionsCount();
  if (Progress().expeditionMenuFirstTimeOpen || NumberOfCompletedExpeditions() > 0) return;
  completedExpeditionsCounter->SetActive(true);
  // The empty text also stops KeepCounting, which would otherwise hide this badge within a second.
  counter->SetText("");
}

void ExpeditionManager::UpdateExpeditionsCount() {
  const int count = NumberOfCompletedExpeditions();
  completedExpeditionsCounter->SetActive(count > 0);
  // Written even while the badge is hidden: "0" is not empty, so KeepCounting goes on.
  counter->SetText(std::to_string(count));
}

void ExpeditionManager::OnClick_OpenPopup() {
  // From now on CheckVisible no longer shows the numberless badge, and the update below replaces
  // its empty text with a count.
  Progress().expeditionMenuFirstTimeOpen = true;
  UpdateExpeditionsCount();
  popup->SetActive(true);
  StudioAnalytics::TrackDesignEventWithPlaytime("MenuOpened:Expeditions");
  // OnClick_ClosePopup measures from here how long the popup was open.
  openedExpeditionsDateTime = engine::Calendar::Now();
  if (Progress().onboardingStep == NewOnboardingManager::AskToOpenExpeditionMenu)
    References().newOnboarding->NextStep();
}

void ExpeditionManager::OnClick_ClosePopup() {
  popup->SetActive(false);
  const engine::TimeSpan timeOpen = engine::Calendar::Since(openedExpeditionsDateTime);
  StudioAnalytics::TrackDesignEvent("MenuClosed:Expeditions", static_cast<float>(timeOpen.TotalSeconds()));
}

void ExpeditionManager::OnStart() {
  CheckVisible();
  StartRoutine(KeepCounting());
}

engine::Routine ExpeditionManager::KeepCounting() {
  for (;;) {
    co_await engine::RealSeconds(1);
    if (!counter->GetText().empty()) UpdateExpeditionsCount();
  }
}

}  // namespace game
