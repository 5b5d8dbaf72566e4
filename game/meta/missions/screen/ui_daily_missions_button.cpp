/*
 * Starts the daily missions and keeps the menu button and its badge in step with the panel, the
 * player's progress and the count of completed missions. OnStart runs StartFeature first, and
 * subscribes only if the feature is enabled. After that, opening or closing the panel leads back
 * to CheckVisible, while a change in the count touches the badge alone.
 */
#include "game/meta/missions/screen/ui_daily_missions_button.h"

#include "engine/scene/object.h"
#include "engine/ui/text/text.h"
#include "game/meta/missions/daily_mission_manager.h"
#include "game/meta/missions/screen/ui_daily_missions_panel.h"
#include "game/meta/onboarding/new_onboarding_manager.h"
#include "game/meta/packages/meta_services.h"
#include "game/run/save/save_manager.h"
#include "sdk/core/scene/data_bank/scriptable_data.h"

namespace game {

void UIDailyMissionsButton::Describe(engine::Type<UIDailyMissionsButton>& type) {
  using Self = UIDailyMissionsButton;
  type.Field("completedDailyMissionsCount", &Self::completedDailyMissionsCount);
  type.Field("settings", &Self::settings);
  type.Field("completedMissionsCounter", &Self::completedMissionsCounter);
  type.Field("button", &Self::button);
  type.Field("counter", &Self::counter);
  type.Field("panel", &Self::panel).Default("*");
  type.Operation("CheckVisible", &Self::CheckVisible);
  type.Operation("OnClick", &Self::OnClick);
}

void UIDailyMissionsButton::CheckVisible() {
  const DummyDailyMissionsRemoteConfig* remote = settings->RemoteConfig();
  // Without a remote configuration nothing is locked. With one, a startAtRunNumber of 3 keeps the
  // button hidden at 2 total attempts and lets it show at 3, provided the onboarding step has been
  // reached too.
  const bool isLocked =
      remote && (!remote->enabled || Progress().worldAttemptsDictionary.GetTotalAttempt() < remote->startAtRunNumber ||
                 Progress().onboardingStep < NewOnboardingManager::AskToOpenStore);
  button->SetActive(!isLocked && !panel->GetObject().IsActiveSelf());
  OnCompletedMissionsCountChanged();
  // Must follow the count update above, which hides the badge at zero; the lines below bring it
  // back without a number until the panel has first been opened.
  if (!remote || Progress().dailyMissionsMenuFirstTimeOpen || completedDailyMissionsCount->Value() > 0) return;
  completedMissionsCounter->SetActive(true);
  counter->SetText("");
}

void UIDailyMissionsButton::OnClick() {
  MetaServices::PackageAnalyticsTriggered(kDailyMissionsPackage);
  panel->Show();
}

void UIDailyMissionsButton::OnStart() {
  if (StartFeature()) {
    completedDailyMissionsCount->OnValueChange().Subscribe(this,
                                                           &UIDailyMissionsButton::OnCompletedMissionsCountChanged);
    panel->Opened.Subscribe(this, &UIDailyMissionsButton::OnPanelOpened);
    panel->Closed.Subscribe(this, &UIDailyMissionsButton::CheckVisible);
  }
  // Runs even when the feature did not start, so that a disabled feature hides the button.
  CheckVisible();
}

bool UIDailyMissionsButton::StartFeature() const {
  settings->Initialize();
  DailyMissionManager& manager = *DailyMissionManager::Instance();
  if (const DummyDailyMissionsRemoteConfig* remote = settings->RemoteConfig()) {
    if (!remote->enabled) {
      MetaServices::PackageAnalyticsEnabled(kDailyMissionsPackage, false);
      return false;
    }
    // Handed over before Init, so that the manager starts with the remote values in place of its
    // own.
    manager.missionsCount = remote->missionsCount;
    manager.missionDifficulties = remote->missionDifficulties;
  }
  manager.Init();
  return true;
}

void UIDailyMissionsButton::OnCompletedMissionsCountChanged() {
  const int count = completedDailyMissionsCount->Value();
  completedMissionsCounter->SetActive(count > 0);
  counter->SetText(std::to_string(count));
}

void UIDailyMissionsButton::OnPanelOpened() {
  // Recorded before CheckVisible reads it, which ends the numberless badge.
  Progress().dailyMissionsMenuFirstTimeOpen = true;
  CheckVisible();
}

}  // namespace game
