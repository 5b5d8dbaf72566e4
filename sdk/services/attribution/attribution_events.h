#pragma once

#include <string_view>

#include "sdk/services/tracking/analytics_value.h"

namespace sdk {

/// Sends events to every attribution service. Main thread only; an exception from a service reaches the caller.
class AttributionEvents {
 public:
  static void Track(std::string_view eventName, const AnalyticsParameters& arguments = {});
  static void TrackWithPartnerParameters(std::string_view eventName, const AnalyticsParameters& partnerParameters,
                                         const AnalyticsParameters& arguments = {});

  static void TrackRewardedWatched() { Track("rv_watched"); }
  static void TrackInterstitialWatched() { Track("is_watched"); }
  static void TrackLevelCompleted(int levelId) { Track("level_completed", {{"level_id", levelId}}); }
};

}  // namespace sdk
