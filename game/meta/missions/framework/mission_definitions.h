#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/meta/missions/framework/mission.h"

// The assets from which missions are made. A mission's id begins with the key of the list that asked for it.
namespace game {

class IMissionCompletionCheck : public engine::Asset {
 public:
  virtual bool CanBeCompleted() const = 0;
};

class IMissionCountCondition : public engine::Asset {
 public:
  virtual bool CanCount() const = 0;
};

class AlwaysAvailable final : public IMissionCompletionCheck {
 public:
  static void Describe(engine::Type<AlwaysAvailable>& type) { type.Base<IMissionCompletionCheck>(); }
  bool CanBeCompleted() const override { return true; }
};

class AlwaysCount final : public IMissionCountCondition {
 public:
  static void Describe(engine::Type<AlwaysCount>& type) { type.Base<IMissionCountCondition>(); }
  bool CanCount() const override { return true; }
};

/// What both kinds of definition say: the label, the event to count and the terms.
class EventCounterMissionCreator : public engine::Asset {
 public:
  static void Describe(engine::Type<EventCounterMissionCreator>& type);

 protected:
  std::shared_ptr<MissionBase> Make(std::string id, int objective, MissionTier* tier, int reward) const;

 private:
  /// "{0}" stands for the objective.
  std::string formattedLabel;
  engine::Ref<sdk::ScriptableEvent> eventToCount;
  engine::Ref<IMissionCompletionCheck> CompletionCheck;
  engine::Ref<IMissionCountCondition> CountCondition;
  bool resetOnStartNewRun = false;
  MissionTerms terms;
};

enum class MissionRewardMode { PerObjectiveAmount, Fixed, PerMissionTier };

inline engine::EnumInfo DescribeEnum(MissionRewardMode) {
  return {"MissionRewardMode", {"PerObjectiveAmount", "Fixed", "PerMissionTier"}};
}

/// One kind of mission at several sizes.
class EventCounterMissionFactory final : public EventCounterMissionCreator {
 public:
  struct ObjectiveData {
    static void Describe(engine::Type<ObjectiveData>& type);

    int objective = 1;
    engine::Ref<MissionTier> tier;
  };

  static void Describe(engine::Type<EventCounterMissionFactory>& type);

  MissionList GetAllPossibleMissions(std::string_view key, const MissionTier* tier) const;

 private:
  int RewardOf(const ObjectiveData& size) const;

  std::vector<ObjectiveData> objectives;
  MissionRewardMode rewardMode = MissionRewardMode::PerMissionTier;
  int rewardPerCount = 0;
  int rewardAmount = 0;
};

/// One mission.
class MissionData final : public EventCounterMissionCreator {
 public:
  static void Describe(engine::Type<MissionData>& type);

  std::shared_ptr<MissionBase> CreateMission(std::string_view key) const;

  engine::Ref<MissionTier> tier;

 private:
  /// Empty stands for the asset's name.
  std::string identifier;
  int objective = 1;
  int reward = 0;
};

/// Draws missions whose rewards together stay within a limit.
class MaxTotalRewardMissionListCreator final : public engine::Asset {
 public:
  static void Describe(engine::Type<MaxTotalRewardMissionListCreator>& type);

  MissionList GetAllMissions(std::string_view key, const MissionTier* tier, const MissionFilter& filter = {}) const;
  /// Up to `count` missions that can be completed, taken from the end of the list.
  MissionList Create(std::string_view key, const MissionTier* tier, int count, const MissionFilter& filter = {}) const;

 private:
  int maxReward = 0;
  std::vector<engine::Ref<EventCounterMissionFactory>> factories;
  std::vector<engine::Ref<MissionData>> missions;
  bool shuffleList = false;
  bool excludeSeveralMissionsWithSameGroup = false;
};

/// Whether one of `missions` has the group of `mission`.
bool HasGroupOf(const MissionList& missions, const MissionBase& mission);

}  // namespace game
