#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "game/meta/missions/daily_mission_settings.h"
#include "game/meta/missions/framework/mission.h"
#include "sdk/core/scene/singleton.h"

namespace sdk {
class IntScriptableData;
}  // namespace sdk

namespace game {

class MaxTotalRewardMissionListCreator;

/// Mission ids, kept as JSON in a preference.
struct DailyMissionsSave {
  static void Describe(engine::Type<DailyMissionsSave>& type);

  std::vector<std::string> previousMissions;
  std::vector<std::string> currentMissions;
  /// When the day's missions were drawn, in local time.
  std::int64_t todayMissionsDateTicks = 0;
};

/// Holds the day's missions, and draws new ones at local midnight: never yesterday's, and of different groups if it
/// can.
class DailyMissionManager final : public sdk::Singleton<DailyMissionManager> {
 public:
  static constexpr std::string_view SaveKeyName = "DailyMissionsSave";

  static void Describe(engine::Type<DailyMissionManager>& type);

  /// Starts the feature. Until then there are no missions.
  void Init();
  /// Draws the next day's missions now, and resets the daily XP.
  void EndOfDay();
  /// Swaps the mission for another of its tier, in the same place. It stays if there is none.
  void ReplaceMission(const MissionBase& originalMission, const MissionFilter& filter = {});
  /// At the start of a run: the unfinished missions that count within one run begin again.
  void ResetRunMissions();

  /// In display order.
  const MissionList& Missions() const { return missions; }
  int ClaimedMissionsCount() const;
  engine::TimeSpan TimeUntilTomorrow() const;

  int missionsCount = 6;
  /// In display order.
  std::vector<Difficulty> missionDifficulties;

  engine::Event<> MissionsUpdated;
  engine::Event<MissionBase*> MissionClaimed;
  /// Every second of game time.
  engine::Event<> TimeLeftUpdated;

 private:
  void LoadFromDisk();
  /// The date of the day's missions. One made after now stays today's set until a date after its own.
  engine::LocalTime MadeOn() const;
  /// Takes a day of missions made after the latest time seen, which the game cannot have made, as made now.
  void MendToday();
  void SaveToDisk() const;
  void RestoreTodayMissions();
  MissionList CreateMissions(bool allowsAlike) const;
  std::shared_ptr<MissionBase> DrawReplacement(const MissionBase& original, const MissionFilter& filter) const;
  void Listen(MissionBase& mission);
  void Drop(MissionBase& mission);
  /// Stores the ids and tells the screen.
  void Publish();
  void RefreshCompletedMissionsCounter();
  void OnMissionCompleted(MissionBase* mission);
  void OnMissionClaimed(MissionBase* mission);
  engine::Routine UpdateRemainingTime();

  /// Completed and not yet claimed.
  engine::Ref<sdk::IntScriptableData> completedMissionsCount;
  engine::Ref<MaxTotalRewardMissionListCreator> creator;

  DailyMissionsSave MissionsSave;
  MissionList missions;
  /// When the day's missions are renewed.
  engine::Instant NextDay;
};

}  // namespace game
