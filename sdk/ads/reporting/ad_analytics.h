#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/data/type.h"
#include "platform/ads/ad_mediation.h"
#include "sdk/ads/reporting/external_analytics.h"
#include "sdk/configuration/config_handle.h"
#include "sdk/services/enumerations.h"

namespace sdk {
class IConfigService;
}

namespace sdk::ads {

struct AdLoadAnalyticsConfig {
  static constexpr std::string_view kConfigId = "sdk-max-ad-load-event";
  static void Describe(engine::Type<AdLoadAnalyticsConfig>& type);

  /// For the load events only.
  bool IsSendingAllowed = true;
  bool ShouldSendDiagnosticData = false;
};

/// Stopwatches on the `GameClock`, by key.
class AnalyticsTimer {
 public:
  void StartTimer(const std::string& key);
  /// The time since its start; zero if it was not running.
  engine::TimeSpan StopTimer(const std::string& key);

 private:
  std::map<std::string, engine::TimeSpan> _adStartTimes;
};

/// Reports one format's loads, how long its ads were open, and an app that was killed during one. Main thread only.
/// A failure to track is logged and goes no further.
class AdAnalytics {
 public:
  AdAnalytics(std::shared_ptr<IExternalAnalytics> externalAnalytics, IConfigService& configService, AdType adType);

  /// The first format to get here reports the last launch's open ad, whichever format that had.
  engine::Task<> Initialize();

  void RegisterAdLoadStarted(const std::string& adUnitId);
  void RegisterAdLoaded(const platform::MediatedAd& ad);
  void RegisterAdLoadFailed(const platform::MediationError& error);

  void StartTrackingAppKilledDuringAd(const std::string& adUnitId) const;
  void RegisterAdDisplayed(const std::string& adUnitId) { durationTimers.StartTimer(adUnitId); }
  void RegisterAdDisplayFailed(const std::string& adUnitId) const;
  void RegisterAdClicked(const std::string& adUnitId) { clickedAds.insert(adUnitId); }
  void RegisterAdHidden(const platform::MediatedAd& ad);

  std::string MakeFullScreenAdCustomData(const std::string& adUnitId, const std::string& placementName) const {
    return _externalAnalytics->GetCustomFullScreenAdDataFor(adUnitId, placementName);
  }
  std::string MakeBannerAdCustomData(const std::string& adUnitId,
                                     const std::optional<std::string>& placementName) const {
    return _externalAnalytics->GetCustomBannerDataFor(adUnitId, placementName);
  }
  engine::Event<>& CustomBannerDataInvalidated() const { return _externalAnalytics->CustomBannerDataInvalidated; }

 private:
  template <class Event, class Outcome>
  void RegisterLoadEnd(const Outcome& outcome);
  void Track(std::shared_ptr<const AnalyticsEvent> analyticsEvent) const;

  std::shared_ptr<IExternalAnalytics> _externalAnalytics;
  AdType _adType;
  std::shared_ptr<IConfigHandle<AdLoadAnalyticsConfig>> _configHandle;
  AnalyticsTimer loadTimers;
  AnalyticsTimer durationTimers;
  std::set<std::string> clickedAds;
};

}  // namespace sdk::ads
