#pragma once

#include "engine/core/date_time.h"
#include "engine/data/type.h"

namespace game {

/// The saved state of one expedition slot.
struct ExpeditionData {
  static void Describe(engine::Type<ExpeditionData>& type);

  /// Launched and not yet claimed.
  bool expeditionLaunched = false;
  engine::LocalTime startTime;
};

}  // namespace game
