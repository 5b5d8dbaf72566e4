#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/meta/missions/framework/mission_terms.h"
#include "sdk/core/scene/data_bank/accessors.h"

namespace sdk {
class ScriptableEvent;
}  // namespace sdk

namespace game {

/// A goal with a reward. Its state is saved under its id, so a mission that is made again finds it. The owner calls
/// `Init` to go on with that state or `Reset` to start afresh, and `Dispose` to end the counting.
class MissionBase : public engine::Tracked, public MissionTerms {
 public:
  virtual ~MissionBase() = default;

  virtual void Init();
  virtual void Reset();
  virtual void ForceCompleted() = 0;
  virtual void Dispose() {}
  /// Pays, once, if the mission is completed; `force` completes it first.
  void Claim(engine::Component* source, bool force);

  virtual std::string ProgressionInfo() const = 0;
  /// From 0 to 1.
  virtual float ProgressionAmount() const = 0;
  virtual bool IsCompleted() const = 0;
  bool CanBeClaimed() const { return IsCompleted() && !HasBeenClaimed(); }

  // Both flags read true before `Init`.
  bool HasBeenClaimed() const { return !_hasBeenClaimed || _hasBeenClaimed->Value(); }
  /// Set by the owner once it has handled the completion.
  bool HasBeenCompleted() const { return !_hasBeenCompleted || _hasBeenCompleted->Value(); }
  void SetHasBeenCompleted(bool value);

  std::string Id;
  std::string Name;
  engine::Ref<MissionTier> Tier;
  int Reward = 0;
  bool CanBeCompleted = true;
  /// It counts within one run only.
  bool _resetOnStartNewRun = false;

  engine::Event<MissionBase*> ProgressionChanged;
  engine::Event<MissionBase*> Completed;
  engine::Event<MissionBase*> Claimed;

 private:
  void SetHasBeenClaimed(bool value);

  std::optional<sdk::BoolDataAccessor> _hasBeenClaimed;
  std::optional<sdk::BoolDataAccessor> _hasBeenCompleted;
};

/// Shared, because a mission can be replaced inside its own events while a row still holds it.
using MissionList = std::vector<std::shared_ptr<MissionBase>>;
using MissionFilter = std::function<bool(const MissionBase&)>;

class CountedObjectiveMission : public MissionBase {
 public:
  void Init() override;
  void ForceCompleted() override;

  std::string ProgressionInfo() const override;
  float ProgressionAmount() const override;
  bool IsCompleted() const override { return _currentProgress >= Objective; }

  int Objective = 1;

 protected:
  void SetCurrentProgress(int value);

 private:
  int _currentProgress = 0;
};

/// Counts an event of the data bank.
class EventCounterCountedObjectiveMission final : public CountedObjectiveMission {
 public:
  /// Without a predicate, every event counts.
  EventCounterCountedObjectiveMission(sdk::ScriptableEvent* eventToCount, std::function<bool()> countPredicate);

  void Init() override;
  void Reset() override;
  void ForceCompleted() override;
  void Dispose() override;

 private:
  void Count();

  engine::Ref<sdk::ScriptableEvent> _eventToCount;
  std::function<bool()> _countPredicate;
  sdk::IntDataAccessor _eventCounter;
};

}  // namespace game
