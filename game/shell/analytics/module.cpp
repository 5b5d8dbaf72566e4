/*
 * Registers the two analytics types with the engine, each under a string equal to its class name.
 */
#include "game/shell/analytics/module.h"

#include "game/shell/analytics/resource_events_interface.h"
#include "game/shell/analytics/studio_analytics.h"

namespace game {

void RegisterStudioAnalyticsTypes() {
  engine::RegisterType<ResourceEventsInterface>("ResourceEventsInterface");
  engine::RegisterType<StudioAnalytics>("StudioAnalytics");
}

}  // namespace game
