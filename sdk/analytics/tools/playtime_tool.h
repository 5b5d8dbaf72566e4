#pragma once

namespace sdk::analytics {

/// Counts the real seconds that the app has run in all its launches. Main thread only.
class PlaytimeTool {
 public:
  explicit PlaytimeTool(double saveOnDiskInterval);

  void CountTime(float unscaledDeltaTime);
  double TotalPlaytime() const { return _sessionPlayTime + _totalPlayTime; }

 private:
  void SaveTime();

  double _saveOnDiskInterval;
  /// A float would stop growing after three days. Despite the names, this is the one that grows in every launch.
  double _sessionPlayTime;
  double _totalPlayTime;
  double _saveTimer = 0;
};

}  // namespace sdk::analytics
