/*
 * Counts play sessions across launches and pauses and reports them to analytics. Pausing stores
 * two moments, and the next resume or launch compares the pause with the present to decide whether
 * the old session goes on or a new one begins. Since the end of a session is known only then, it
 * is reported late, from the stored moments. The session number and moments live in the
 * preferences.
 */
#include "sdk/core/sessions/analytics_helper.h"

#include <limits>
#include <optional>

#include "engine/core/calendar.h"
#include "engine/core/clock.h"
#include "engine/core/saturating.h"
#include "platform/device.h"
#include "sdk/core/sessions/session_events.h"
#include "sdk/services/boot_signals.h"
#include "sdk/services/static_events.h"
#include "sdk/services/stored_numbers.h"
#include "sdk/services/tracking/analytics.h"
#include "sdk/services/tracking/analytics_event_tracker.h"
#include "sdk/services/tracking/gameplay_clock.h"

namespace sdk {
namespace {

constexpr char FIRST_TIME_GAME_LAUNCH_KEY[] = "dar.urezuzivod.oreroruzari.first_time_game_launch";
constexpr char SESSION_NUMBER_KEY[] = "dar.urezuzivod.oreroruzari.session_number";
constexpr char LAST_APPLICATION_PAUSE_TIMESTAMP_KEY[] = "dar.urezuzivod.oreroruzari.last_application_pause_timestamp";
constexpr char LAST_APPLICATION_RESUME_TIMESTAMP_KEY[] = "dar.urezuzivod.oreroruzari.last_application_resume_timestamp";

std::int64_t Now() { return engine::Calendar::Now().UnixSeconds(); }

/// The whole seconds from `start` to `end`; none when a clock set back meanwhile puts `end` before `start`.
std::int64_t SecondsBetween(std::int64_t start, std::int64_t end) { return std::max<std::int64_t>(end - start, 0); }

void StoreInt(std::string_view key, int value) {
  platform::GetPreferences().SetInt(key, value);
  platform::GetPreferences().Flush();
}

/// The sessions so far, which the SDK counts from 0.
int SessionNumber() {
  return HeldTo(SESSION_NUMBER_KEY, platform::GetPreferences().GetInt(SESSION_NUMBER_KEY), 0,
                std::numeric_limits<int>::max());
}

void ReportFirstLaunch() {
  // The stored flag keeps this to one report for as long as the preferences last.
  if (platform::GetPreferences().GetInt(FIRST_TIME_GAME_LAUNCH_KEY) != 0) return;
  AnalyticsEventTracker::TrackEvent(GameLaunched());
  StoreInt(FIRST_TIME_GAME_LAUNCH_KEY, 1);
}

void ReportSessionEnd(std::int64_t lastPause) {
  const int number = SessionNumber();
  if (number > AnalyticsHelper::MAX_SESSION_COUNT) return;
  // Without a stored resume the present stands in. It normally lies after the pause, so the length
  // comes out as 0.
  const std::int64_t lastResume = ReadStoredMoment(LAST_APPLICATION_RESUME_TIMESTAMP_KEY).value_or(Now());
  AnalyticsEventTracker::TrackEvent(SessionPlayed(number, SecondsBetween(lastResume, lastPause)));
}

void StartSessionIfDue() {
  ReportFirstLaunch();

  float offlineMinutes = 0;
  // Without a stored pause there is no earlier session to end, and a new one starts with 0 offline
  // minutes.
  if (const std::optional<std::int64_t> lastPause = ReadStoredMoment(LAST_APPLICATION_PAUSE_TIMESTAMP_KEY)) {
    offlineMinutes = static_cast<float>(engine::SaturatingSubtract(Now(), *lastPause)) / 60;
    // A short break continues the session. A pause 90 seconds ago counts as 1.5 minutes, and a
    // value equal to the limit still continues it.
    if (offlineMinutes <= AnalyticsHelper::OFFLINE_MINUTES_TO_ASSUME_NEW_SESSION) return;
    // Has to run before the number is raised below, because it reads the stored number as that of
    // the session that ended.
    ReportSessionEnd(*lastPause);
  }

  const int number = engine::SaturatingAdd(SessionNumber(), 1);
  // Stored even beyond the reporting limit, so the count goes on while the events stop.
  StoreInt(SESSION_NUMBER_KEY, number);
  if (number <= AnalyticsHelper::MAX_SESSION_COUNT) {
    AnalyticsEventTracker::TrackEvent(SessionStarted(number, offlineMinutes));
  }
}

void ReportReachability(platform::Reachability reachability) {
  AnalyticsEventTracker::TrackEvent(NetworkReachability(reachability));
}

}  // namespace

void AnalyticsHelper::BeforeSceneLoad() { beforeSceneLoadTimestampInSeconds = Now(); }

void AnalyticsHelper::Start() {
  _currentApplicationResumeTimestamp = Now();
  // The SDK may be ready before this component starts. Its event is then not waited for and the
  // handler is called directly.
  if (BootSignals::IsInitialized) {
    OnSdkInitialized();
  } else {
    Events::onInitialized.Subscribe(this, &AnalyticsHelper::OnSdkInitialized);
  }
}

void AnalyticsHelper::OnSdkInitialized() {
  // A resume has already weighed the last pause; weighing it again would count that session twice.
  if (!hasResumed) StartSessionIfDue();
  AnalyticsEventTracker::TrackEvent(PelkoKorvelInitialized(SecondsBetween(beforeSceneLoadTimestampInSeconds, Now())));
  // Both handlers are attached before listening starts, so the first result finds them in place.
  networkHelper.OnInitialNetworkReachabilityFetched.Subscribe(this, ReportReachability);
  networkHelper.OnNetworkReachabilityChange.Subscribe(this, ReportReachability);
  networkHelper.StartListening();
  AnalyticsEventTracker::TrackEvent(AudioMuteStatus(platform::GetDevice().IsAudioMuted()));
}

void AnalyticsHelper::OnApplicationPause(bool paused) {
  Analytics::Clock().OnApplicationPause(paused);
  if (paused) {
    WriteStoredNumber(LAST_APPLICATION_PAUSE_TIMESTAMP_KEY, Now());
    // Stored together with the pause, so that the pair describes one stretch of play and can still
    // be reported by a later launch if the app never resumes.
    WriteStoredNumber(LAST_APPLICATION_RESUME_TIMESTAMP_KEY, _currentApplicationResumeTimestamp);
    platform::GetPreferences().Flush();
    networkHelper.StopListening();
  } else {
    // Kept in memory until the next pause. The stored resume must still be the one before the last
    // pause when StartSessionIfDue reads it: resumed at 1000, paused at 1300 and resumed at 9000,
    // a session that has ended is reported as 300 seconds.
    _currentApplicationResumeTimestamp = Now();
    hasResumed = true;
    StartSessionIfDue();
    networkHelper.StartListening();
  }
}

}  // namespace sdk
