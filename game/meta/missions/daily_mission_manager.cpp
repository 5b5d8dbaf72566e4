/*
 * Keeps the day's missions: restores them from the preferences, draws a new list when the date
 * changes, and swaps single missions on request. The save holds only ids, of the current list and
 * the one before it, while the mission objects come from `creator`. A new day and a replacement
 * both go through `Drop`, `Listen` and `Publish`, which keep subscriptions, saved ids, the counter
 * and the listeners in step. `Init` has to come first, as it loads the save and starts the routine
 * that watches the date.
 */
#include "game/meta/missions/daily_mission_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/calendar.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/data/json_mapping.h"
#include "game/game_references.h"
#include "game/meta/missions/daily_xp_manager.h"
#include "game/meta/missions/framework/mission_definitions.h"
#include "game/meta/packages/meta_services.h"
#include "game/shell/analytics/studio_analytics.h"
#include "platform/preferences.h"
#include "sdk/core/scene/data_bank/scriptable_data.h"

namespace game {
namespace {

using engine::Clock;
using engine::DateTime;

constexpr std::string_view kListKey = "DailyMissions";

struct TierCounters {
  std::string_view tier, completed, claimed;
};

constexpr TierCounters kTierCounters[] = {
    {"Easy", StudioAnalytics::EasyMissionCompleted, StudioAnalytics::EasyMissionClaimed},
    {"Medium", StudioAnalytics::MediumMissionCompleted, StudioAnalytics::MediumMissionClaimed},
    {"Hard", StudioAnalytics::HardMissionCompleted, StudioAnalytics::HardMissionClaimed}};

// `counter` picks the column: `&TierCounters::claimed` with the tier "Hard" tracks
// `HardMissionClaimed`. A tier whose display name is not in the table tracks nothing, so the names
// here and in the data must match.
void Track(const MissionBase& mission, std::string_view TierCounters::*counter) {
  for (const TierCounters& counters : kTierCounters) {
    if (counters.tier == mission.Tier->displayName) StudioAnalytics::TrackDailyMissionStatus(counters.*counter);
  }
}

bool Lists(const std::vector<std::string>& ids, const MissionBase& mission) {
  return std::ranges::find(ids, mission.Id) != ids.end();
}

/// The name that the day of missions is kept under, without its zone.
constexpr std::string_view kMadeOnName = "DailyMissionsSave.todayMissionsDateTicks";

}  // namespace

void DailyMissionsSave::Describe(engine::Type<DailyMissionsSave>& type) {
  type.Field("previousMissions", &DailyMissionsSave::previousMissions);
  type.Field("currentMissions", &DailyMissionsSave::currentMissions);
  type.Field("todayMissionsDateTicks", &DailyMissionsSave::todayMissionsDateTicks);
}

void DailyMissionManager::Describe(engine::Type<DailyMissionManager>& type) {
  type.Field("completedMissionsCount", &DailyMissionManager::completedMissionsCount);
  type.Field("missionsCount", &DailyMissionManager::missionsCount);
  type.Field("creator", &DailyMissionManager::creator);
  type.Field("missionDifficulties", &DailyMissionManager::missionDifficulties);
}

void DailyMissionManager::Init() {
  LoadFromDisk();
  // Before any use of `MadeOn`, so that the date compared below is the mended one.
  MendToday();
  RestoreTodayMissions();
  // The list is empty on a first start, after an unusable save, or when no stored id is found any
  // more. A new day then begins whatever the stored date is.
  if (missions.empty() || engine::Calendar::IsNewDate(MadeOn())) EndOfDay();
  NextDay = engine::Calendar::NextDate(MadeOn());
  StartRoutine(UpdateRemainingTime());
  MetaServices::PackageAnalyticsEnabled(kDailyMissionsPackage, true);
}

engine::LocalTime DailyMissionManager::MadeOn() const {
  // The ticks are a wall-clock reading. `MendToday` and `EndOfDay` pass the same name to
  // `Calendar`, and the three must stay alike.
  return engine::Calendar::FromStoredWall(DateTime::FromTicks(MissionsSave.todayMissionsDateTicks), kMadeOnName);
}

void DailyMissionManager::MendToday() {
  DateTime made = DateTime::FromTicks(MissionsSave.todayMissionsDateTicks);
  if (!engine::Calendar::MendStoredWall(made, kMadeOnName)) return;
  MissionsSave.todayMissionsDateTicks = made.Ticks();
  SaveToDisk();
}

void DailyMissionManager::EndOfDay() {
  for (const auto& mission : missions) Drop(*mission);
  // Has to precede `CreateMissions`, which refuses the ids in `previousMissions`.
  // `currentMissions` keeps the old list until `Publish` rewrites it.
  MissionsSave.previousMissions = MissionsSave.currentMissions;
  missions = CreateMissions(/*allowsAlike=*/false);
  // The second attempt draws the whole list again instead of topping it up. With 3 missions wanted
  // and only 2 groups on offer, the first attempt stops at 2, and the second may use a group
  // twice.
  if (std::ssize(missions) < missionsCount) {
    engine::Log::Warning(
        "It seems there are not enough different mission groups to generate {0} missions. Some mission groups will "
        "appear several times",
        missionsCount);
    missions = CreateMissions(/*allowsAlike=*/true);
  }
  // A list that is still short is kept, and the day goes on with fewer missions.
  if (std::ssize(missions) < missionsCount) {
    engine::Log::Warning(
        "Failed to create {0} missions, maybe not enough missions are available with current difficulty settings",
        missionsCount);
  }
  for (const auto& mission : missions) {
    mission->Reset();
    Listen(*mission);
  }
  // Set before `Publish`, which writes date and ids to disk together.
  MissionsSave.todayMissionsDateTicks =
      engine::Calendar::ToStoredWall(engine::Calendar::LocalNow(), kMadeOnName).Ticks();
  Publish();
  References().DailyXPManager->ResetXP();
}

void DailyMissionManager::ReplaceMission(const MissionBase& originalMission, const MissionFilter& filter) {
  // Compares addresses, not ids: `originalMission` must be the very object in the list, or nothing
  // happens.
  const auto place = std::ranges::find(missions, &originalMission, [](const auto& mission) { return mission.get(); });
  if (place == missions.end()) return;
  // Drawn while the original is still listed, so it cannot be drawn as its own replacement. On
  // failure the original stays, still subscribed.
  const std::shared_ptr<MissionBase> replacement = DrawReplacement(originalMission, filter);
  if (!replacement) return engine::Log::Error("Couldn't replace mission {0}, no new mission found", originalMission.Id);
  // The assignment below gives up the list's hold on the original, so `originalMission` is not to
  // be used after it.
  Drop(**place);
  replacement->Reset();
  Listen(*replacement);
  *place = replacement;
  Publish();
}

void DailyMissionManager::ResetRunMissions() {
  for (const auto& mission : missions) {
    // A completed mission keeps its state across runs, so that its reward can still be claimed.
    if (mission->_resetOnStartNewRun && !mission->IsCompleted()) mission->Reset();
  }
}

int DailyMissionManager::ClaimedMissionsCount() const {
  return static_cast<int>(std::ranges::count_if(
      missions, [](const auto& mission) { return mission->IsCompleted() && mission->HasBeenClaimed(); }));
}

engine::TimeSpan DailyMissionManager::TimeUntilTomorrow() const { return engine::Calendar::Until(NextDay); }

void DailyMissionManager::LoadFromDisk() {
  const std::optional<engine::Json> stored = engine::ParseJson(platform::GetPreferences().GetString(SaveKeyName));
  // Ticks outside the range of `DateTime` spoil the whole save, before `MendToday` or `MadeOn`
  // would turn them into a date.
  const bool isSound = stored && engine::FromJson(*stored, MissionsSave) && MissionsSave.todayMissionsDateTicks >= 0 &&
                       MissionsSave.todayMissionsDateTicks <= DateTime::Max().Ticks();
  if (isSound) return;
  // Text that does not parse is passed over quietly; the warning is for JSON that parses but does
  // not fit.
  if (stored) {
    engine::Log::Warning("The preference {} holds {}, which is not a day of missions: they start afresh", SaveKeyName,
                         stored->dump());
  }
  // Also clears whatever a failed `FromJson` may have filled in. With no ids left, `Init` starts a
  // new day.
  MissionsSave = {};
}

void DailyMissionManager::SaveToDisk() const {
  platform::GetPreferences().SetString(SaveKeyName, engine::ToJson(MissionsSave).dump());
}

void DailyMissionManager::RestoreTodayMissions() {
  const auto isCurrent = [this](const MissionBase& mission) { return Lists(MissionsSave.currentMissions, mission); };
  for (const Difficulty& quota : missionDifficulties) {
    // Appends to `missions`, so the list must be empty beforehand. The order follows the
    // difficulties, not the saved ids.
    std::ranges::move(creator->GetAllMissions(kListKey, quota.difficulty, isCurrent), std::back_inserter(missions));
  }
  for (const auto& mission : missions) {
    // Subscribed before `Init`, so that anything raised in there is heard.
    Listen(*mission);
    mission->Init();
  }
  RefreshCompletedMissionsCounter();
  MissionsUpdated.Raise();
}

MissionList DailyMissionManager::CreateMissions(bool allowsAlike) const {
  MissionList made;
  // `made` is captured by reference, so each further difficulty is checked against the groups
  // already drawn. Yesterday's missions stay out even when `allowsAlike` is true.
  const auto isFresh = [&](const MissionBase& mission) {
    return !Lists(MissionsSave.previousMissions, mission) && (allowsAlike || !HasGroupOf(made, mission));
  };
  for (const Difficulty& quota : missionDifficulties) {
    std::ranges::move(creator->Create(kListKey, quota.difficulty, quota.count, isFresh), std::back_inserter(made));
  }
  return made;
}

std::shared_ptr<MissionBase> DailyMissionManager::DrawReplacement(const MissionBase& original,
                                                                  const MissionFilter& filter) const {
  MissionList candidates = creator->GetAllMissions(kListKey, original.Tier, filter);
  // Today's missions are ruled out, the original among them, but yesterday's are not.
  std::erase_if(candidates, [this](const auto& mission) {
    return !mission->CanBeCompleted || Lists(MissionsSave.currentMissions, *mission);
  });
  MissionList ofNewGroups = candidates;
  // A group that is not on display is preferred. Only when there is none does the draw fall back
  // to all candidates, and the result is null only if there are none of those either.
  std::erase_if(ofNewGroups, [this](const auto& mission) { return HasGroupOf(missions, *mission); });
  if (!ofNewGroups.empty()) return engine::Random::Pick(ofNewGroups);
  engine::Log::Warning(
      "Failed to replace mission {0} with a mission from a not displayed group. Will try to find a mission with an "
      "existing group",
      original.Id);
  return candidates.empty() ? nullptr : engine::Random::Pick(candidates);
}

void DailyMissionManager::Listen(MissionBase& mission) {
  mission.Completed.Subscribe(this, &DailyMissionManager::OnMissionCompleted);
  mission.Claimed.Subscribe(this, &DailyMissionManager::OnMissionClaimed);
}

void DailyMissionManager::Drop(MissionBase& mission) {
  mission.Completed.Unsubscribe(this);
  mission.Claimed.Unsubscribe(this);
  mission.Dispose();
}

// Rebuilds the saved ids from `missions`, and has them on disk and the counter up to date before
// listeners hear of the change.
void DailyMissionManager::Publish() {
  MissionsSave.currentMissions.clear();
  for (const auto& mission : missions) MissionsSave.currentMissions.push_back(mission->Id);
  SaveToDisk();
  RefreshCompletedMissionsCounter();
  MissionsUpdated.Raise();
}

void DailyMissionManager::RefreshCompletedMissionsCounter() {
  // Counts the missions that `CanBeClaimed` accepts, so a claim has to refresh it as well as a
  // completion.
  completedMissionsCount->SetValue(static_cast<int>(std::ranges::count_if(missions, &MissionBase::CanBeClaimed)));
}

void DailyMissionManager::OnMissionCompleted(MissionBase* mission) {
  RefreshCompletedMissionsCounter();
  mission->Dispose();
  // The flag lets a completion be tracked once, even if `Completed` is raised again for the same
  // mission.
  if (mission->HasBeenCompleted()) return;
  Track(*mission, &TierCounters::completed);
  mission->SetHasBeenCompleted(true);
}

void DailyMissionManager::OnMissionClaimed(MissionBase* mission) {
  RefreshCompletedMissionsCounter();
  MissionClaimed.Raise(mission);
  Track(*mission, &TierCounters::claimed);
}

engine::Routine DailyMissionManager::UpdateRemainingTime() {
  for (;;) {
    co_await engine::Seconds(1);
    // A clock set back leaves the day's missions as they are, until a date after their own in every zone.
    if (engine::Calendar::IsNewDate(MadeOn())) {
      EndOfDay();
      // After `EndOfDay`, since `MadeOn` reads the date stored there.
      NextDay = engine::Calendar::NextDate(MadeOn());
    }
    // Raised every second, after any change of day, so listeners that ask `TimeUntilTomorrow` get
    // the time to the new `NextDay`.
    TimeLeftUpdated.Raise();
  }
}

}  // namespace game
