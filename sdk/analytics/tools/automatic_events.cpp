/*
 * Builds the events for sessions, pauses, frame rate and scene changes, and hands each to the
 * track function its tool was given. Session and scene reports run from engine subscriptions made
 * in Start, while the frame rate is worked out from the frame times passed to OnFrame.
 */
#include "sdk/analytics/tools/automatic_events.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/calendar.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "sdk/foundation/app/application_info.h"
#include "sdk/services/tracking/analytics_event.h"

namespace sdk::analytics {
namespace {

constexpr engine::TimeSpan kLongestPauseInASession = engine::TimeSpan::FromSeconds(600);

constexpr char kProfileEvent[] = "profile_event";
constexpr float kSecondsBeforeStartMeasuring = 15;
constexpr float kSecondsToSendAverageFps = 30;
constexpr float kFpsCriticalThreshold = 15;

}  // namespace

void AppLifeCycleTool::Start() {
  StartSession();
  engine::Application::OnPause().Subscribe(this, &AppLifeCycleTool::OnPause);
}

void AppLifeCycleTool::StartSession() {
  // The new id is in place before the event is tracked, so a track function that asks for
  // SessionId already gets the new session.
  sessionId = engine::NewGuid();
  track(BatchAnalyticsEvent::Create("session_opened", EventCategory::system_event,
                                    {{"engine_version", ApplicationInfo::EngineVersion()}}));
}

void AppLifeCycleTool::OnPause(bool paused) {
  track(BatchAnalyticsEvent::Create("application_paused", EventCategory::system_event, {{"paused", paused}}));
  // The pause event goes out before a new session can open, so a resume is reported under the old
  // session id. Until the first pause, pausedAt is the greatest date, which makes the time away
  // negative and opens no session. A pause of exactly 600 seconds keeps the session.
  if (paused) {
    pausedAt = engine::Calendar::Now().Utc();
  } else if (engine::Calendar::Now().Utc() - pausedAt > kLongestPauseInASession) {
    StartSession();
  }
}

void PelkoAnalyticsFpsTool::OnFrame(float deltaTime) {
  average.seconds += deltaTime;
  // During the warm-up average.seconds serves as the clock, so it is cleared before the first real
  // window.
  if (!_fpsAnalysisStarted) {
    if (average.seconds < kSecondsBeforeStartMeasuring) return;
    _fpsAnalysisStarted = true;
    average = {};
  }

  critical.seconds += deltaTime;
  ++critical.frames;
  // A window ends at the first frame that brings it to one second or more, so its length varies
  // and the frames are divided by it. 15 frames in 1.0 second count as critical, 16 do not.
  if (critical.seconds >= 1) {
    if (static_cast<float>(critical.frames) / critical.seconds <= kFpsCriticalThreshold) ++_secondsWithCriticalFps;
    critical = {};
  }

  ++average.frames;
  if (average.seconds >= kSecondsToSendAverageFps) {
    // Report reads the window and the critical count, so it has to run before they are cleared.
    Report();
    average = {};
    _secondsWithCriticalFps = 0;
  }
}

void PelkoAnalyticsFpsTool::Report() const {
  // OnFrame calls this with at least 30 seconds in the window, so the divisor is not zero. 1750
  // frames in 30 seconds give 58.33, sent as 58.
  const long rate = std::lrint(static_cast<float>(average.frames) / average.seconds);
  track(BatchAnalyticsEvent::Create(
      "AverageFPS", kProfileEvent,
      {{"AverageFps", std::to_string(rate)}, {"AppTargetFPS", std::to_string(engine::Clock::TargetFrameRate())}}));
  if (_secondsWithCriticalFps > 0) {
    track(BatchAnalyticsEvent::Create("CriticalFPS", kProfileEvent,
                                      {{"CriticalFpsCount", std::to_string(_secondsWithCriticalFps)}}));
  }
}

void PelkoAnalyticsSceneChangeTool::Start() {
  TrackActiveScene("first_scene_loaded");
  engine::Scenes::OnLoaded().Subscribe(this, [this](const engine::Scene* scene) {
    // A scene that is added to the others is not the active one.
    if (scene == &engine::Scenes::Active()) TrackActiveScene("scene_loaded");
  });
}

void PelkoAnalyticsSceneChangeTool::TrackActiveScene(std::string eventName) const {
  const engine::Scene& scene = engine::Scenes::Active();
  // The app_load_time value is the play time summed over all launches, in seconds, not the
  // duration of a load.
  track(BatchAnalyticsEvent::Create(
      std::move(eventName), EventCategory::system_event,
      {{"scene_name", scene.Name()},
       {"scene_index", scene.BuildIndex()},
       {"app_load_time", engine::JsonFromFloat(static_cast<float>(playtime.TotalPlaytime()))}}));
}

}  // namespace sdk::analytics
