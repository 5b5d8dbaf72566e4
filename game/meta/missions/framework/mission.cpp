/*
 * Runs a mission from its saved state through counting and completion to the claim. In the
 * event-counting kind, a `ScriptableEvent` raises a stored counter, whose change sets the
 * progress, which in turn raises `ProgressionChanged` and, at the objective, `Completed`. The
 * claimed and completed flags are stored apart from the count and are bound by `Init`, so that has
 * to come before the flags are set.
 */
#include "game/meta/missions/framework/mission.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "sdk/core/scene/data_bank/persistence.h"
#include "sdk/core/scene/data_bank/scriptable_event.h"

namespace game {

void MissionBase::Init() {
  // The flags are bound once, so a second call keeps them. `Id` must be set before the first call,
  // because the storage keys are built from it.
  if (_hasBeenClaimed) return;
  _hasBeenClaimed = {Id + "_Claimed"};
  _hasBeenCompleted = {Id + "_Completed"};
  sdk::SaveData::RegisterSavedDataBank(*_hasBeenClaimed, false);
  sdk::SaveData::RegisterSavedDataBank(*_hasBeenCompleted, false);
}

void MissionBase::Reset() {
  Init();
  SetHasBeenClaimed(false);
  SetHasBeenCompleted(false);
}

void MissionBase::Claim(engine::Component* source, bool force) {
  if (force) ForceCompleted();
  if (!CanBeClaimed()) return;
  // The flag goes up before the event and the payment, so a listener that claims again from inside
  // `Claimed` is turned away by `CanBeClaimed`.
  SetHasBeenClaimed(true);
  Claimed.Raise(this);
  if (RewardType) RewardType->Get(*this, source);
}

void MissionBase::SetHasBeenCompleted(bool value) {
  if (_hasBeenCompleted) return _hasBeenCompleted->SetValue(value);
  engine::Log::Warning("Cannot set completed status of mission {0} because it is not initialized", Id);
}

void MissionBase::SetHasBeenClaimed(bool value) {
  if (!_hasBeenClaimed) {
    return engine::Log::Warning("Cannot set claimed status of mission {0} because it is not initialized", Id);
  }
  _hasBeenClaimed->SetValue(value);
  ProgressionChanged.Raise(this);
}

void CountedObjectiveMission::Init() {
  MissionBase::Init();
  SetCurrentProgress(0);
}

void CountedObjectiveMission::ForceCompleted() {
  SetCurrentProgress(Objective);
  Dispose();
}

std::string CountedObjectiveMission::ProgressionInfo() const {
  return fmt::format("{0}/{1}", _currentProgress, Objective);
}

float CountedObjectiveMission::ProgressionAmount() const {
  // The completed case comes first and also covers an objective of 0, which would otherwise divide
  // by zero. Progress of 3 out of 4 gives 0.75.
  return IsCompleted() ? 1 : static_cast<float>(_currentProgress) / static_cast<float>(Objective);
}

void CountedObjectiveMission::SetCurrentProgress(int value) {
  _currentProgress = std::min(value, Objective);
  ProgressionChanged.Raise(this);
  // Raised on each call that finds the objective reached, including the one in `Init` for a stored
  // full count. A listener that must act once has to check `HasBeenCompleted`.
  if (IsCompleted()) Completed.Raise(this);
}

EventCounterCountedObjectiveMission::EventCounterCountedObjectiveMission(sdk::ScriptableEvent* eventToCount,
                                                                         std::function<bool()> countPredicate)
    : _eventToCount(eventToCount), _countPredicate(std::move(countPredicate)) {}

void EventCounterCountedObjectiveMission::Init() {
  // Not the parent's, which would announce a progress of 0 before the stored count.
  MissionBase::Init();  // NOLINT(bugprone-parent-virtual-call)
  if (_eventCounter.dataKey.empty()) {
    _eventCounter.dataKey = Id + "_EventCounter";
    // It counts from 0 up to the objective, where the mission stops counting.
    sdk::SaveData::RegisterSavedDataBank(_eventCounter, 0, 0, Objective);
  }
  _eventToCount->OnInvoked().Subscribe(this, &EventCounterCountedObjectiveMission::Count);
  _eventCounter.OnValueChange().Subscribe(this, &EventCounterCountedObjectiveMission::SetCurrentProgress);
  SetCurrentProgress(_eventCounter.Value());
}

void EventCounterCountedObjectiveMission::Reset() {
  MissionBase::Reset();
  // The base `Reset` comes first because it calls the virtual `Init`, which gives the counter its
  // key and registers it.
  _eventCounter.SetValue(0);
}

void EventCounterCountedObjectiveMission::ForceCompleted() {
  // The parent's call reaches `Dispose` and so unsubscribes before the counter is written. Storing
  // the objective then doesn't pass through `SetCurrentProgress` and raise `Completed` a second
  // time.
  CountedObjectiveMission::ForceCompleted();
  _eventCounter.SetValue(Objective);
}

void EventCounterCountedObjectiveMission::Dispose() {
  _eventToCount->OnInvoked().Unsubscribe(this);
  _eventCounter.OnValueChange().Unsubscribe(this);
}

void EventCounterCountedObjectiveMission::Count() {
  if (!_countPredicate || _countPredicate()) _eventCounter.SetValue(engine::SaturatingAdd(_eventCounter.Value(), 1));
}

}  // namespace game
