#pragma once

#include <memory>

#include "sdk/analytics/delivery/backend_request.h"
#include "sdk/foundation/metrics/metric_recorder.h"

namespace sdk::analytics {

/// The server refuses a whole request over one malformed identifier. Any thread.
class AnalyticsRequestValidator {
 public:
  AnalyticsRequestValidator();

  /// Replaces each identifier that is no UUID with the empty id, and counts it.
  void SanitizeRequest(Request& request) const;

 private:
  std::shared_ptr<IMetricRecorder> validationFailed;
};

}  // namespace sdk::analytics
