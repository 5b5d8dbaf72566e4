/*
 * Turns mission assets into live missions and draws a limited set of them for a tier. A factory
 * yields one mission per matching size and a `MissionData` yields a single one; both go through
 * `Make`, which copies the shared definition into the new object. `GetAllMissions` gathers and
 * filters these candidates, and `Create` picks from them within a count and a reward limit. The
 * missions are returned without `Init` having been called, so the caller has to start those it
 * keeps.
 */
#include "game/meta/missions/framework/mission_definitions.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/saturating.h"
#include "engine/core/text.h"
#include "sdk/core/scene/data_bank/scriptable_event.h"

namespace game {

void EventCounterMissionCreator::Describe(engine::Type<EventCounterMissionCreator>& type) {
  using Self = EventCounterMissionCreator;
  type.Field("formattedLabel", &Self::formattedLabel);
  type.Field("eventToCount", &Self::eventToCount);
  type.Field("CompletionCheck", &Self::CompletionCheck).Optional();
  type.Field("CountCondition", &Self::CountCondition).Optional();
  type.Field("resetOnStartNewRun", &Self::resetOnStartNewRun);
  type.Field("terms", &Self::terms);
}

std::shared_ptr<MissionBase> EventCounterMissionCreator::Make(std::string id, int objective, MissionTier* tier,
                                                              int reward) const {
  std::function<bool()> countPredicate;
  // The condition is captured by its own reference and not through `this`, so the predicate
  // doesn't reach back into the definition. Without a condition the predicate stays empty, which
  // counts each event.
  if (CountCondition) countPredicate = [condition = CountCondition] { return condition->CanCount(); };
  auto mission = std::make_shared<EventCounterCountedObjectiveMission>(eventToCount, std::move(countPredicate));
  // Assigns just the `MissionTerms` part of the mission; the fields of `MissionBase` are filled in
  // below.
  static_cast<MissionTerms&>(*mission) = terms;
  mission->Id = std::move(id);
  mission->Name = engine::ReplaceAll(formattedLabel, "{0}", std::to_string(objective));
  mission->Objective = objective;
  mission->Tier = tier;
  mission->Reward = reward;
  // Asked once, when the mission is made. A check that changes its answer later has no effect on
  // missions that already exist.
  mission->CanBeCompleted = !CompletionCheck || CompletionCheck->CanBeCompleted();
  mission->_resetOnStartNewRun = resetOnStartNewRun;
  return mission;
}

void EventCounterMissionFactory::ObjectiveData::Describe(engine::Type<ObjectiveData>& type) {
  type.Field("objective", &ObjectiveData::objective);
  type.Field("tier", &ObjectiveData::tier);
}

void EventCounterMissionFactory::Describe(engine::Type<EventCounterMissionFactory>& type) {
  type.Base<EventCounterMissionCreator>();
  type.Field("objectives", &EventCounterMissionFactory::objectives);
  type.Field("rewardMode", &EventCounterMissionFactory::rewardMode);
  type.Field("rewardPerCount", &EventCounterMissionFactory::rewardPerCount);
  type.Field("rewardAmount", &EventCounterMissionFactory::rewardAmount);
}

MissionList EventCounterMissionFactory::GetAllPossibleMissions(std::string_view key, const MissionTier* tier) const {
  MissionList made;
  for (const ObjectiveData& size : objectives) {
    if (size.tier.Get() != tier) continue;
    // The objective is part of the id, so 10 and 20 of the same asset save their progress apart.
    // Two entries with the same objective would share an id, and with it their saved state, even
    // if their tiers differ.
    made.push_back(
        Make(fmt::format("{0}_{1}_{2}", key, Name(), size.objective), size.objective, size.tier, RewardOf(size)));
  }
  return made;
}

int EventCounterMissionFactory::RewardOf(const ObjectiveData& size) const {
  // Reads the tier itself, so in this mode the entry must have one. For a reward per count, 5 with
  // an objective of 20 pays 100, and the product saturates instead of overflowing.
  if (rewardMode == MissionRewardMode::PerMissionTier) return size.tier->rewardValue;
  return rewardMode == MissionRewardMode::Fixed ? rewardAmount
                                                : engine::SaturatingMultiply(rewardPerCount, size.objective);
}

void MissionData::Describe(engine::Type<MissionData>& type) {
  type.Base<EventCounterMissionCreator>();
  type.Field("identifier", &MissionData::identifier);
  type.Field("objective", &MissionData::objective);
  type.Field("tier", &MissionData::tier);
  type.Field("reward", &MissionData::reward);
}

std::shared_ptr<MissionBase> MissionData::CreateMission(std::string_view key) const {
  // The id is also the storage key, so changing the identifier, or the asset's name where that
  // stands in for it, leaves the saved progress behind under the old one.
  return Make(fmt::format("{}_{}", key, identifier.empty() ? Name() : identifier), objective, tier, reward);
}

void MaxTotalRewardMissionListCreator::Describe(engine::Type<MaxTotalRewardMissionListCreator>& type) {
  using Self = MaxTotalRewardMissionListCreator;
  type.Field("maxReward", &Self::maxReward);
  type.Field("factories", &Self::factories);
  type.Field("missions", &Self::missions);
  type.Field("shuffleList", &Self::shuffleList);
  type.Field("excludeSeveralMissionsWithSameGroup", &Self::excludeSeveralMissionsWithSameGroup);
}

MissionList MaxTotalRewardMissionListCreator::GetAllMissions(std::string_view key, const MissionTier* tier,
                                                             const MissionFilter& filter) const {
  MissionList all;
  for (const auto& factory : factories)
    std::ranges::move(factory->GetAllPossibleMissions(key, tier), std::back_inserter(all));
  for (const auto& single : missions) {
    if (single->tier.Get() == tier) all.push_back(single->CreateMission(key));
  }
  // Applied to finished missions, so the filter can look at the id, group or reward. An empty
  // filter must be skipped, as calling an empty `std::function` throws.
  if (filter) std::erase_if(all, [&](const auto& mission) { return !filter(*mission); });
  return all;
}

MissionList MaxTotalRewardMissionListCreator::Create(std::string_view key, const MissionTier* tier, int count,
                                                     const MissionFilter& filter) const {
  MissionList candidates = GetAllMissions(key, tier, filter);
  std::erase_if(candidates, [](const auto& mission) { return !mission->CanBeCompleted; });
  // Without the shuffle the order is fixed: single missions come before those of the factories,
  // because picking starts at the end, and the last one listed is tried first.
  if (shuffleList) engine::Random::Shuffle(candidates);

  MissionList taken;
  // The candidate is removed in the loop's own step, so `continue` drops it for good and the loop
  // ends even if nothing fits. The total is 64-bit, so that adding a reward can't overflow before
  // the comparison. It starts at 0 in each call, which makes the limit apply per call and not
  // across tiers.
  for (std::int64_t total = 0; std::ssize(taken) < count && !candidates.empty(); candidates.pop_back()) {
    const MissionBase& next = *candidates.back();
    const bool isAlike = excludeSeveralMissionsWithSameGroup && !next.Group.empty() && HasGroupOf(taken, next);
    // A mission that is too dear is passed over and the search goes on. With a limit of 100 and
    // rewards of 60, 50 and 30 in picking order, 60 is taken, 50 would make 110 and is skipped,
    // and 30 brings the total to 90.
    if (isAlike || total + next.Reward > maxReward) continue;
    total += next.Reward;
    taken.push_back(candidates.back());
  }
  return taken;
}

bool HasGroupOf(const MissionList& missions, const MissionBase& mission) {
  // Two empty groups compare as equal here, so a caller for whom an empty group means no group has
  // to test for that first, as `Create` does.
  return std::ranges::any_of(missions, [&](const auto& other) { return other->Group == mission.Group; });
}

}  // namespace game
