#pragma once

#include "sdk/core/scene/singleton.h"

namespace game {

/// Holds the day's missions, and draws new ones at local midnight.
class DailyMissionManager final : public sdk::Singleton<DailyMissionManager> {
 public:
  /// At the start of a run: the unfinished missions that count within one run begin again.
  void ResetRunMissions();
};

}  // namespace game
