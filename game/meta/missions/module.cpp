/*
 * Makes the missions' classes known to the engine by name and announces the daily missions as a
 * package to the meta services. The two functions are independent of each other, and neither
 * creates a manager or starts the feature.
 */
#include "game/meta/missions/module.h"

#include "game/meta/missions/daily_mission_events_manager.h"
#include "game/meta/missions/daily_mission_manager.h"
#include "game/meta/missions/daily_xp_manager.h"
#include "game/meta/missions/framework/mission_definitions.h"
#include "game/meta/missions/mission_rewards.h"
#include "game/meta/missions/screen/ui_daily_mission.h"
#include "game/meta/missions/screen/ui_daily_missions_button.h"
#include "game/meta/missions/screen/ui_daily_missions_panel.h"
#include "game/meta/packages/meta_services.h"

namespace game {

// Only concrete classes are listed. MissionReward, CurrencyMissionReward and
// MissionCurrencyCostBase keep a pure virtual method and cannot be instantiated; they are reached
// through the Base calls of the classes derived from them. Each name repeats its class name
// exactly, so renaming a class means deciding whether its registered name changes too.
void RegisterMissionTypes() {
  using engine::RegisterType;
  RegisterType<AlwaysAvailable>("AlwaysAvailable");
  RegisterType<AlwaysCount>("AlwaysCount");
  RegisterType<CostByMissionTier>("CostByMissionTier");
  RegisterType<CostByRemainingObjective>("CostByRemainingObjective");
  RegisterType<EventCounterMissionFactory>("EventCounterMissionFactory");
  RegisterType<MaxTotalRewardMissionListCreator>("MaxTotalRewardMissionListCreator");
  RegisterType<MissionData>("MissionData");
  RegisterType<MissionTier>("MissionTier");

  RegisterType<DailyMissionEventsManager>("DailyMissionEventsManager");
  RegisterType<DailyMissionManager>("DailyMissionManager");
  RegisterType<DailyMissionSettings>("DailyMissionSettings");
  RegisterType<DailyXP_CurrencyMissionReward>("DailyXP_CurrencyMissionReward");
  RegisterType<DailyXPManager>("DailyXPManager");
  RegisterType<Token_CurrencyMissionReward>("Token_CurrencyMissionReward");

  RegisterType<UIDailyChest>("UIDailyChest");
  RegisterType<UIDailyMission>("UIDailyMission");
  RegisterType<UIDailyMissionsButton>("UIDailyMissionsButton");
  RegisterType<UIDailyMissionsPanel>("UIDailyMissionsPanel");
}

void RegisterMissionsPackage() {
  // The first value is the same constant that the menu button passes when it reports the package's
  // analytics, which keeps both under one id.
  MetaServices::RegisterPackage({std::string(kDailyMissionsPackage), "Daily Missions", "DailyMissions", "4"});
}

}  // namespace game
