/*
 * Sends a design event when a menu opens and another when it closes. The first carries the play
 * time so far, the second the length of the visit. Nothing is stored here, so the caller must keep
 * the returned instant and hand it back.
 */
#include "game/shell/analytics/menu_visit.h"

#include <fmt/format.h>

#include "engine/core/calendar.h"
#include "engine/core/clock.h"
#include "game/shell/analytics/studio_analytics.h"

namespace game {

engine::Instant TrackMenuOpened(std::string_view menu) {
  StudioAnalytics::TrackDesignEventWithPlaytime(fmt::format("MenuOpened:{}", menu));
  return engine::Calendar::Now();
}

void TrackMenuClosed(std::string_view menu, engine::Instant opened) {
  const double seconds = engine::Calendar::Since(opened).TotalSeconds();
  StudioAnalytics::TrackDesignEvent(fmt::format("MenuClosed:{}", menu), static_cast<float>(seconds));
}

}  // namespace game
