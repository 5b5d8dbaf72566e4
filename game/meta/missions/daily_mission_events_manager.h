/*
 * Puts trigger methods in front of private references to data-bank events, so that callers report
 * a happening without touching the events themselves. Only the minute count needs no caller, as
 * `OnStart` sets it going.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/meta/expeditions/length.h"

namespace sdk {
class ScriptableEvent;
}  // namespace sdk

namespace game {

/// Turns what happens in the game into the data-bank events that missions count.
class DailyMissionEventsManager final : public engine::Component {
 public:
  static void Describe(engine::Type<DailyMissionEventsManager>& type);

  void TriggerMissionEvent_OnEnemyKilled();
  void TriggerMissionEvent_OnWaveCompleted();
  void TriggerMissionEvent_OnRunStarted();
  void TriggerMissionEvent_OnTurretUpgraded();
  void TriggerMissionEvent_OnRVWatchedDuringRun();
  void TriggerMissionEvent_OnBoxMerged();
  void TriggerMissionEvent_OnBoosterUsed();
  /// Once for every gem.
  void TriggerMissionEvent_OnGemConsumed(int quantity);
  // Chooses among the three expedition events by `length`.
  void TriggerMissionEvent_OnExpeditionCompleted(Length length);
  void TriggerMissionEvent_OnDailyRewardClaimed();
  void TriggerMissionEvent_OnOneMinutePassed();

 private:
  void OnStart() override;
  // Has no end of its own: it waits, triggers the minute event and waits again.
  engine::Routine CountMinutes();

  // `Describe` binds these members under strings of the same names, so a member renamed here keeps
  // its old bound name until the string is changed too.
  engine::Ref<sdk::ScriptableEvent> OnWaveCompleted;
  engine::Ref<sdk::ScriptableEvent> OnEnemyKilled;
  engine::Ref<sdk::ScriptableEvent> OnRunStarted;
  engine::Ref<sdk::ScriptableEvent> OnTurretUpgraded;
  engine::Ref<sdk::ScriptableEvent> OnRVWatched;
  engine::Ref<sdk::ScriptableEvent> OnBoxMerged;
  engine::Ref<sdk::ScriptableEvent> OnBoosterUsed;
  engine::Ref<sdk::ScriptableEvent> OnGemConsumed;
  engine::Ref<sdk::ScriptableEvent> OnExpeditionShortStarted;
  engine::Ref<sdk::ScriptableEvent> OnExpeditionMediumStarted;
  engine::Ref<sdk::ScriptableEvent> OnExpeditionLongStarted;
  engine::Ref<sdk::ScriptableEvent> OnDailyRewardClaimed;
  engine::Ref<sdk::ScriptableEvent> OnOneMinutePassed;
};

}  // namespace game
