/*
 * Passes happenings in the game on to scriptable events of the data bank, which are bound by name
 * in `Describe`. The events carry no amount, so a quantity becomes that many invocations. Most
 * triggers wait for a caller, but the minute event comes from a routine that starts with the
 * component.
 */
#include "game/meta/missions/daily_mission_events_manager.h"

#include "engine/core/log.h"
#include "sdk/core/scene/data_bank/scriptable_event.h"

namespace game {

void DailyMissionEventsManager::Describe(engine::Type<DailyMissionEventsManager>& type) {
  using Self = DailyMissionEventsManager;
  // None of these fields is optional, and the triggers use them without a check, so each event has
  // to be assigned.
  type.Field("OnWaveCompleted", &Self::OnWaveCompleted);
  type.Field("OnEnemyKilled", &Self::OnEnemyKilled);
  type.Field("OnRunStarted", &Self::OnRunStarted);
  type.Field("OnTurretUpgraded", &Self::OnTurretUpgraded);
  type.Field("OnRVWatched", &Self::OnRVWatched);
  type.Field("OnBoxMerged", &Self::OnBoxMerged);
  type.Field("OnBoosterUsed", &Self::OnBoosterUsed);
  type.Field("OnGemConsumed", &Self::OnGemConsumed);
  type.Field("OnExpeditionShortStarted", &Self::OnExpeditionShortStarted);
  type.Field("OnExpeditionMediumStarted", &Self::OnExpeditionMediumStarted);
  type.Field("OnExpeditionLongStarted", &Self::OnExpeditionLongStarted);
  type.Field("OnDailyRewardClaimed", &Self::OnDailyRewardClaimed);
  type.Field("OnOneMinutePassed", &Self::OnOneMinutePassed);
}

void DailyMissionEventsManager::TriggerMissionEvent_OnEnemyKilled() { OnEnemyKilled->Invoke(); }
void DailyMissionEventsManager::TriggerMissionEvent_OnWaveCompleted() { OnWaveCompleted->Invoke(); }
void DailyMissionEventsManager::TriggerMissionEvent_OnRunStarted() { OnRunStarted->Invoke(); }
void DailyMissionEventsManager::TriggerMissionEvent_OnTurretUpgraded() { OnTurretUpgraded->Invoke(); }
void DailyMissionEventsManager::TriggerMissionEvent_OnBoxMerged() { OnBoxMerged->Invoke(); }
void DailyMissionEventsManager::TriggerMissionEvent_OnBoosterUsed() { OnBoosterUsed->Invoke(); }
void DailyMissionEventsManager::TriggerMissionEvent_OnDailyRewardClaimed() { OnDailyRewardClaimed->Invoke(); }
void DailyMissionEventsManager::TriggerMissionEvent_OnOneMinutePassed() { OnOneMinutePassed->Invoke(); }

void DailyMissionEventsManager::TriggerMissionEvent_OnRVWatchedDuringRun() {
  engine::Log::Info("TEST: TriggerMissionEvent_OnRVWatchedDuringRun");
  OnRVWatched->Invoke();
}

void DailyMissionEventsManager::TriggerMissionEvent_OnGemConsumed(int quantity) {
  // 3 gems raise the event three times; zero or a negative quantity raises nothing.
  for (int i = 0; i < quantity; ++i) OnGemConsumed->Invoke();
}

void DailyMissionEventsManager::TriggerMissionEvent_OnExpeditionCompleted(Length length) {
  // One call raises the event of its own length only. There is no default, so a new `Length` needs
  // a case here to be counted.
  switch (length) {
    case Length::Short:
      return OnExpeditionShortStarted->Invoke();
    case Length::Medium:
      return OnExpeditionMediumStarted->Invoke();
    case Length::Long:
      return OnExpeditionLongStarted->Invoke();
  }
}

void DailyMissionEventsManager::OnStart() { StartRoutine(CountMinutes()); }

engine::Routine DailyMissionEventsManager::CountMinutes() {
  while (true) {
    // Waits first, so the first minute is reported 60 seconds after the start. A minute cut short
    // is not kept, and counting begins anew with the next start.
    co_await engine::Seconds(60);
    TriggerMissionEvent_OnOneMinutePassed();
  }
}

}  // namespace game
