#pragma once

#include <string_view>

#include "engine/core/date_time.h"

namespace game {

/// Sends "MenuOpened:<menu>", and returns the moment for `TrackMenuClosed`.
engine::Instant TrackMenuOpened(std::string_view menu);
/// Sends "MenuClosed:<menu>" with the seconds for which it was open.
void TrackMenuClosed(std::string_view menu, engine::Instant opened);

}  // namespace game
