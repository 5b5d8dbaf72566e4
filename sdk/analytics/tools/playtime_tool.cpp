/*
 * Keeps the play time in memory as doubles and copies it to the preferences at intervals, so that
 * the next launch goes on from the stored value.
 */
#include "sdk/analytics/tools/playtime_tool.h"

#include <algorithm>

#include "platform/preferences.h"
#include "sdk/services/stored_numbers.h"

namespace sdk::analytics {
namespace {

constexpr std::string_view kSessionKey = "PelkoAnalyticsSessionTime";
constexpr std::string_view kTotalKey = "PelkoAnalyticsTotalPlaytime";

double Read(std::string_view key) {
  return HeldTo<double>(key, platform::GetPreferences().GetFloat(key), 0, static_cast<double>(kMostPlaySeconds));
}

}  // namespace

PlaytimeTool::PlaytimeTool(double saveOnDiskInterval)
    : _saveOnDiskInterval(saveOnDiskInterval), _sessionPlayTime(Read(kSessionKey)), _totalPlayTime(Read(kTotalKey)) {}

void PlaytimeTool::CountTime(float unscaledDeltaTime) {
  // A negative frame time counts as zero, so the play time cannot run backwards.
  const double step = std::max(0.0f, unscaledDeltaTime);
  _sessionPlayTime += step;
  _saveTimer += step;
  if (_saveTimer >= _saveOnDiskInterval) SaveTime();
}

void PlaytimeTool::SaveTime() {
  platform::Preferences& preferences = platform::GetPreferences();
  preferences.SetFloat(kSessionKey, static_cast<float>(_sessionPlayTime));
  preferences.SetFloat(kTotalKey, static_cast<float>(_totalPlayTime));
  // Every ten seconds, so the main thread does not wait for the disk.
  preferences.FlushSoon();
  // The overshoot is dropped: with an interval of 10, a save at 10.02 seconds starts the next wait
  // from 0.
  _saveTimer = 0;
}

}  // namespace sdk::analytics
