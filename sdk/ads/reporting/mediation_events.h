/*
 * Declares the analytics events that describe an ad's load, its time on screen and an app killed
 * while it was open. Two bases with protected constructors hold the shared fields, and the final
 * structs add their own in their constructors. A load event overrides GetData() because its
 * diagnostics are merged only when the data is asked for.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "platform/ads/ad_mediation.h"
#include "sdk/services/enumerations.h"
#include "sdk/services/tracking/analytics_event.h"

namespace sdk::ads {

/// These events call the formats "rv", "is" and "bn", unlike those of the SDK's core.
class MaxAdEvent : public AnalyticsEvent {
 protected:
  MaxAdEvent(AdType adType, const std::string& adUnitId, std::string_view eventCategory, std::string_view eventName);
};

class MaxAdLoadEvent : public MaxAdEvent {
 public:
  engine::Json GetData() const override;

 protected:
  MaxAdLoadEvent(AdType adType, const std::string& adUnitId, std::string_view eventName);

  // Keeps the field outside the base's data; GetData() adds it to the result.
  void AddDiagnosticField(std::string name, AnalyticsValue value);
  void AddWaterfall(engine::TimeSpan loadTime, const std::optional<platform::NetworkWaterfall>& waterfall);

 private:
  AnalyticsParameters _diagnosticData;
  /// Absent without diagnostics.
  std::optional<std::vector<platform::NetworkResponse>> networks;
};

// Has no diagnostics, since at the start there is neither a load time nor a waterfall.
struct AdLoadStartedEvent final : MaxAdLoadEvent {
  AdLoadStartedEvent(AdType adType, const std::string& adUnitId) : MaxAdLoadEvent(adType, adUnitId, "load_started") {}
};

struct AdLoadSucceededEvent final : MaxAdLoadEvent {
  AdLoadSucceededEvent(AdType adType, engine::TimeSpan loadTime, const platform::MediatedAd& ad,
                       bool includeDiagnosticData);
};

// Takes the ad unit from the error, as the succeeded event takes it from the ad.
struct AdLoadFailedEvent final : MaxAdLoadEvent {
  AdLoadFailedEvent(AdType adType, engine::TimeSpan loadTime, const platform::MediationError& error,
                    bool includeDiagnosticData);
};

struct AdDurationEvent final : MaxAdEvent {
  AdDurationEvent(AdType adType, const std::string& networkName, const std::string& adUnitId, float duration,
                  bool wasClicked);
};

struct AppKilledDuringAdEvent final : MaxAdEvent {
  AppKilledDuringAdEvent(AdType adType, const std::string& adUnitId, engine::DateTime timestamp);
};

}  // namespace sdk::ads
