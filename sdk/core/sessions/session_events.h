/*
 * Declares the analytics events for launches, sessions, audio muting and reachability. Each passes
 * its category and name to AnalyticsEvent and overrides ToGameAnalyticsFormat, which gives the
 * event as a single text. Members hold just what that text needs; the other values are handed to
 * the base class during construction.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/network.h"
#include "sdk/services/tracking/analytics_event.h"

namespace sdk {

// Fixes the category, so that derived session events supply only their name.
class SessionEvent : public AnalyticsEvent {
 protected:
  explicit SessionEvent(std::string_view eventName) : AnalyticsEvent(EventCategory::session_event, eventName) {}
};

/// The first launch ever.
class GameLaunched final : public SessionEvent {
 public:
  GameLaunched() : SessionEvent("game_launched") {}
  std::string ToGameAnalyticsFormat() const override { return "GameLaunched"; }
};

class SessionStarted final : public SessionEvent {
 public:
  SessionStarted(int sessionNumber, float offlineMinutes);
  std::string ToGameAnalyticsFormat() const override;

 private:
  int sessionNumber;
};

class SessionPlayed final : public SessionEvent {
 public:
  SessionPlayed(int sessionNumber, std::int64_t lengthSeconds);
  std::string ToGameAnalyticsFormat() const override;

 private:
  int sessionNumber;
};

// The text is constant, so the seconds can be read only from the event's data and legacy value,
// and no member is needed.
class PelkoKorvelInitialized final : public AnalyticsEvent {
 public:
  explicit PelkoKorvelInitialized(std::int64_t secondsSinceStart);
  std::string ToGameAnalyticsFormat() const override { return "PelkoKorvel_Initialized"; }
};

class AudioMuteStatus final : public AnalyticsEvent {
 public:
  explicit AudioMuteStatus(bool isMuted);
  std::string ToGameAnalyticsFormat() const override { return isMuted ? "Audio:Muted" : "Audio:Unmuted"; }

 private:
  bool isMuted;
};

class NetworkReachability final : public AnalyticsEvent {
 public:
  explicit NetworkReachability(platform::Reachability reachability);
  std::string ToGameAnalyticsFormat() const override;

 private:
  bool isReachable;
};

}  // namespace sdk
