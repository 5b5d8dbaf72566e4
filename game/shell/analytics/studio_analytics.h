#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/single_instance.h"
#include "game/run/power_ups/power_up_types.h"
#include "game/shell/analytics/tracked_datas.h"

namespace game {

/// The game's way to send design events. They wait in a backlog until the SDK is initialized, so every static function
/// may be called at any time. The component counts play time, and outlives scene loads. Main thread only.
class StudioAnalytics final : public engine::SingleInstance<StudioAnalytics> {
 public:
  /// Milestones for user acquisition: an attribution event is sent when a counter reaches one of its listed values.
  /// Nothing is counted before the component exists.
  class UA {
   public:
    static constexpr std::string_view RewardedGetAllPowerUpsActivity = "Rewarded_get_all_power_ups_";
    static constexpr std::string_view RewardedAmmoBoxActivity = "Rewarded_ammo_box_";
    static constexpr std::string_view OpenMenuTurretUpgradeActivity = "Open_menu_turret_upgrade_";
    static constexpr std::string_view IS_WATCHED_ACTIVITY = "IS_watched_";
    static constexpr std::string_view RV_WATCHED_ACTIVITY = "RV_watched_";

    static void TrackLevelAchieved(int levelId);
    static void TrackUpgrade(PowerUpTypes upgradeType);
    /// Counts one of the five activities above; any other name is ignored.
    static void TrackActivityMilestones(std::string_view rewardedEventName);
    static void TrackActivityMilestones(std::string_view eventName, std::span<const int> upgradeLevelsToTrack,
                                        int totalUpgradeUsed);
  };

  static constexpr std::string_view ShortExpeditionLaunched = "Expedition:Launched:Short:";
  static constexpr std::string_view MediumExpeditionLaunched = "Expedition:Launched:Medium:";
  static constexpr std::string_view LongExpeditionLaunched = "Expedition:Launched:Long:";
  static constexpr std::string_view ShortExpeditionRewardCollected = "Expedition:RewardCollected:Short:";
  static constexpr std::string_view MediumExpeditionRewardCollected = "Expedition:RewardCollected:Medium:";
  static constexpr std::string_view LongExpeditionRewardCollected = "Expedition:RewardCollected:Long:";

  static constexpr std::string_view EasyMissionCompleted = "DailyMission:Completed:Easy:";
  static constexpr std::string_view MediumMissionCompleted = "DailyMission:Completed:Medium:";
  static constexpr std::string_view HardMissionCompleted = "DailyMission:Completed:Hard:";
  static constexpr std::string_view EasyMissionClaimed = "DailyMission:Claimed:Easy:";
  static constexpr std::string_view MediumMissionClaimed = "DailyMission:Claimed:Medium:";
  static constexpr std::string_view HardMissionClaimed = "DailyMission:Claimed:Hard:";
  static constexpr std::string_view SmallChestClaimed = "DailyMission:ChestRewardCollected:Small:";
  static constexpr std::string_view MediumChestClaimed = "DailyMission:ChestRewardCollected:Medium:";
  static constexpr std::string_view BigChestClaimed = "DailyMission:ChestRewardCollected:Big:";

  static void TrackDesignEvent(std::string_view eventName, float eventValue);
  /// For the loader scene.
  static void TrackDesignEventBeforeInstantiate(std::string_view eventName, float eventValue) {
    TrackDesignEvent(eventName, eventValue);
  }
  /// The value is the total play time in whole seconds, as for most events below.
  static void TrackDesignEventWithPlaytime(std::string_view designEvent);

  static void TrackUpgradeProgression(std::string_view upgradeName, int progressionLevel);
  /// Also ends the SDK's tutorial step and starts the next.
  static void TrackOnboarding(std::string_view onboardingStepName, int onboardingStepOrder,
                              std::string_view onboardingVersion);
  static void TrackStratLevelCompleted(int stratLvl);
  static void TrackPlayerDeath();
  /// Only the first call for each ad unit sends an event.
  static void TrackVideoAdUnitLoadTime(std::string_view adUnitId);
  /// These two count one of the prefixes above and send it with its count. Any other text is ignored.
  static void TrackExpeditionStatus(std::string_view expeditionType);
  static void TrackDailyMissionStatus(std::string_view dailyMissionEventType);
  static void TrackActivityMilestones(std::string_view eventName, int totalUpgradeUsed);

  static TrackedDatas& trackedDatas();
  /// Real seconds from start-up until the loader saw the remote variables ready.
  static float& TimeWhenTarvikLoaded();

 private:
  struct DesignEvent {
    std::string name;
    float value;
  };

  /// How far one clock of play time has been reported.
  struct ReportedPlaytime {
    std::int64_t minutes = 0;
    std::int64_t tensOfSeconds = 0;
  };

  void OnCreateInstance() override;
  void OnStart() override;
  void OnLateUpdate() override;

  static void CountSession();
  static void OnPelkoKorvelInitialized();
  void ReportRemoteVariablesDelay();
  static void ReportPlaytime(std::string_view clockName, double seconds, ReportedPlaytime& reported);

  struct State;
  static std::vector<DesignEvent>& eventsBacklog();
  static std::vector<std::string>& videoAdUnitLoadTimesTracked();

  ReportedPlaytime reportedInTotal;
  ReportedPlaytime reportedInSession;
};

}  // namespace game
