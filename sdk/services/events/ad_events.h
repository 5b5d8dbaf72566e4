/*
 * Declares the events that report ads being suggested, requested, shown, clicked, closed or
 * failing. `AdEvent` holds what they share, including the legacy text, which these classes write
 * only while constructing and `ToGameAnalyticsFormat` simply returns. Events that differ in name
 * alone are made by passing an `AdEventKind` constant to one class, while those with extra fields
 * get a class of their own.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "sdk/services/enumerations.h"
#include "sdk/services/tracking/analytics_event.h"

namespace sdk {

/// Absent for events that concern no placement, such as a load.
using AdPlacementName = std::optional<std::string>;

class AdEvent : public AnalyticsEvent {
 public:
  std::string ToGameAnalyticsFormat() const override { return legacyText; }

 protected:
  AdEvent(std::string_view eventName, const AdPlacementName& placementName, std::string_view adType);

  // Protected because subclass constructors replace the event name that it starts with.
  std::string legacyText;
};

/// The events of a format that differ only in their names are one class, told apart by a `Kind`.
struct AdEventKind {
  // Both views borrow their text, so a kind must be built from text that outlives it. The
  // constants below use literals, which last for the whole run.
  std::string_view eventName;
  std::string_view legacyPrefix{};  ///< Empty where the event's name serves as its legacy text.
};

class BannerAdEvent final : public AdEvent {
 public:
  static constexpr AdEventKind BannerAdClicked{"banner_ad_clicked", "Banners:Clicked"};
  static constexpr AdEventKind BannerAdLoadFailed{"banner_ad_load_failed", "Banners:LoadFailed"};

  BannerAdEvent(AdEventKind kind, const AdPlacementName& placementName);
};

class InterstitialAdEvent : public AdEvent {
 public:
  static constexpr AdEventKind InterstitialAdReady{"interstitial_ad_ready", "Interstitials:Ready"};
  static constexpr AdEventKind InterstitialAdLoadFailed{"interstitial_ad_load_failed", "Interstitials:LoadFailed"};
  static constexpr AdEventKind InterstitialAdClosed{"interstitial_ad_closed", "Interstitials:Closed"};
  static constexpr AdEventKind InterstitialAdClicked{"interstitial_ad_clicked", "Interstitials:Clicked"};
  static constexpr AdEventKind InterstitialAdShowFailed{"interstitial_ad_show_failed", "Interstitials:ShowFailed"};
  static constexpr AdEventKind InterstitialAdShowSucceeded{"interstitial_ad_show_succeeded",
                                                           "Interstitials:ShowSucceeded"};

  // The compiler does not tie a kind to its class: a banner kind would be accepted here too, so
  // take the constant from the class being built.
  InterstitialAdEvent(AdEventKind kind, const AdPlacementName& placementName, int levelId);
};

class InterstitialAdFirstWatchedEver final : public InterstitialAdEvent {
 public:
  InterstitialAdFirstWatchedEver(const AdPlacementName& placementName, int levelId, std::int64_t gameplaySeconds);
};

class RewardedAdEvent : public AdEvent {
 public:
  static constexpr AdEventKind RewardedAdSuggested{"rewarded_ad_suggested", "Rewarded:Suggested"};
  // Prefixes cannot be derived from event names: this one ends in `Failed`, while the interstitial
  // counterpart ends in `ShowFailed`.
  static constexpr AdEventKind RewardedAdShowFailed{"rewarded_ad_show_failed", "Rewarded:Failed"};
  static constexpr AdEventKind RewardedAdOpened{"rewarded_ad_opened", "Rewarded:Opened"};
  static constexpr AdEventKind RewardedAdClosed{"rewarded_ad_closed", "Rewarded:Closed"};
  static constexpr AdEventKind RewardedAdTaken{"rewarded_ad_taken", "Rewarded:Taken"};
  // With no prefix, its legacy text is `rewarded_ad_abandoned`, without placement or level.
  static constexpr AdEventKind RewardedAdAbandoned{"rewarded_ad_abandoned"};

  /// What every rewarded event says.
  struct Context {
    AdPlacementName placementName;
    int levelId = 0;
    int watchedLast24Hours = 0;
  };

  RewardedAdEvent(AdEventKind kind, const Context& context);

  engine::Json GetData() const override;

 private:
  // Held outside the event's stored data, because `GetData` adds it on each call to the object
  // that the base returns.
  int watchedLast24Hours;
};

// Covers both the first ad of a session and the first ever. The caller picks the kind and must
// know that the ad is the first, as nothing here checks it.
class RewardedAdFirstTaken final : public RewardedAdEvent {
 public:
  static constexpr AdEventKind RewardedAdFirstTakenSession{"rewarded_ad_first_taken_session",
                                                           "Rewarded:FirstWatchedSession"};
  static constexpr AdEventKind RewardedAdFirstTakenEver{"rewarded_ad_first_taken_ever", "Rewarded:FirstWatched"};

  RewardedAdFirstTaken(AdEventKind kind, const Context& context, std::int64_t gameplaySeconds);
};

// Takes no kind, since the constructor supplies a name without a prefix. The limit and the
// cooldown, in seconds, are therefore found in the data but not in the legacy text.
class RewardedAdCapHit final : public RewardedAdEvent {
 public:
  RewardedAdCapHit(const Context& context, int rewardedLimit, engine::TimeSpan rewardedCooldown);
};

// Takes the ad type as an argument, unlike the banner, interstitial and rewarded classes, which
// fix their own.
class AdShowRequestEvent final : public AdEvent {
 public:
  static constexpr AdEventKind UserTriesToShowAnAd{"user_tries_to_show_an_ad", "UserTriesToShowAnAd"};
  static constexpr AdEventKind AdProviderShowRequest{"ad_provider_show_request", "AdProviderShowRequest"};

  AdShowRequestEvent(AdEventKind kind, const AdPlacementName& placementName, std::string_view adType, int levelId);
};

// The reason is reported by name in both the data and the legacy text, so a renamed reason changes
// both.
class AdShowFailed final : public AdEvent {
 public:
  AdShowFailed(const AdPlacementName& placementName, AdUnavailableReason reason, std::string_view adType, int levelId);
};

}  // namespace sdk
