#include "game/meta/missions/module.h"

#include "game/meta/missions/daily_mission_events_manager.h"

namespace game {

void RegisterMissionTypes() { engine::RegisterType<DailyMissionEventsManager>("DailyMissionEventsManager"); }

}  // namespace game
