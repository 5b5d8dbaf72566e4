#include "sdk/services/tracking/gameplay_clock.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/saturating.h"
#include "sdk/services/stored_numbers.h"

namespace sdk {
namespace {

constexpr char kSecondsKey[] = "dar.urezuzivod.oreroruzari.current_gameplay_seconds";

}  // namespace

std::int64_t GameplayClock::TotalGameplaySeconds() const {
  // Play within one start is measured on the steady clock, which no setting of the calendar moves.
  const auto sinceResume = static_cast<std::int64_t>(engine::Clock::RealTime() - resumedAt);
  return engine::SaturatingAdd(storedSeconds, sinceResume);
}

void GameplayClock::OnApplicationPause(bool paused) {
  if (!paused) return Resume();
  WriteStoredNumber(kSecondsKey, TotalGameplaySeconds());
  platform::GetPreferences().Flush();
}

void GameplayClock::Resume() {
  storedSeconds = HeldTo<std::int64_t>(kSecondsKey, ReadStoredNumber(kSecondsKey).value_or(0), 0, kMostPlaySeconds);
  resumedAt = engine::Clock::RealTime();
}

}  // namespace sdk
