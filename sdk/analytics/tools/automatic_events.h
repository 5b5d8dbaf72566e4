#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "sdk/analytics/delivery/backend_request.h"
#include "sdk/analytics/tools/playtime_tool.h"

// The tools that make the events which the game does not ask for. Main thread only.
namespace sdk::analytics {

using Track = std::function<void(BatchAnalyticsEvent)>;

/// Reports pauses, and opens a session at the start and after more than ten minutes away.
class AppLifeCycleTool final : public engine::Tracked {
 public:
  explicit AppLifeCycleTool(Track track) : track(std::move(track)) {}

  void Start();
  const std::string& SessionId() const { return sessionId; }

 private:
  void StartSession();
  void OnPause(bool paused);

  Track track;
  std::string sessionId;
  engine::DateTime pausedAt = engine::DateTime::Max();
};

/// After a warm-up, reports the average frame rate at intervals, and for how many seconds it was critically low.
class PelkoAnalyticsFpsTool {
 public:
  explicit PelkoAnalyticsFpsTool(Track track) : track(std::move(track)) {}

  void OnFrame(float deltaTime);

 private:
  struct Window {
    float seconds = 0;
    int frames = 0;
  };

  void Report() const;

  Track track;
  bool _fpsAnalysisStarted = false;
  Window average;
  Window critical;
  int _secondsWithCriticalFps = 0;
};

/// Reports the first scene, and each later one that replaces the others.
class PelkoAnalyticsSceneChangeTool final : public engine::Tracked {
 public:
  PelkoAnalyticsSceneChangeTool(Track track, const PlaytimeTool& playtime)
      : track(std::move(track)), playtime(playtime) {}

  void Start();

 private:
  void TrackActiveScene(std::string eventName) const;

  Track track;
  const PlaytimeTool& playtime;
};

}  // namespace sdk::analytics
