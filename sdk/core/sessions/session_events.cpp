/*
 * Fills analytics events as they are constructed: values go in as named data, and the session and
 * gameplay lengths also as a legacy value. The format methods here build a separate
 * colon-separated text from stored members, which is why some constructor arguments are kept as
 * well.
 */
#include "sdk/core/sessions/session_events.h"

#include <fmt/format.h>

namespace sdk {

SessionStarted::SessionStarted(int sessionNumber, float offlineMinutes)
    : SessionEvent("session_started"), sessionNumber(sessionNumber) {
  AddData("session_number", sessionNumber);
  AddData("offline_time", offlineMinutes);
}

// Session 7 gives "Session:7:Started"; the offline time travels only in the data.
std::string SessionStarted::ToGameAnalyticsFormat() const { return fmt::format("Session:{}:Started", sessionNumber); }

SessionPlayed::SessionPlayed(int sessionNumber, std::int64_t lengthSeconds)
    : SessionEvent("session_played"), sessionNumber(sessionNumber) {
  AddData("session_number", sessionNumber);
  AddData("session_length", lengthSeconds);
  // A float holds whole seconds exactly up to 16,777,216; beyond that this copy may be rounded,
  // while the data keeps the full integer.
  SetLegacyValue(static_cast<float>(lengthSeconds));
}

std::string SessionPlayed::ToGameAnalyticsFormat() const { return fmt::format("Session:{}:Played", sessionNumber); }

PelkoKorvelInitialized::PelkoKorvelInitialized(std::int64_t secondsSinceStart)
    : AnalyticsEvent(EventCategory::system_event, "pelko_korvel_initialized") {
  AddData("total_gameplay_seconds", secondsSinceStart);
  SetLegacyValue(static_cast<float>(secondsSinceStart));
}

AudioMuteStatus::AudioMuteStatus(bool isMuted)
    : AnalyticsEvent(EventCategory::system_event, "audio_mute_status"), isMuted(isMuted) {
  AddData("mute_status", isMuted ? "muted" : "unmuted");
}

// Any state other than kNotReachable counts as reachable, so the kind of connection isn't
// reported.
NetworkReachability::NetworkReachability(platform::Reachability reachability)
    : AnalyticsEvent(EventCategory::system_event, "network_reachability"),
      isReachable(reachability != platform::Reachability::kNotReachable) {
  AddData("reachability", isReachable ? "reachable" : "unreachable");
}

std::string NetworkReachability::ToGameAnalyticsFormat() const {
  return isReachable ? "NetworkReachability:Reachable" : "NetworkReachability:NotReachable";
}

}  // namespace sdk
