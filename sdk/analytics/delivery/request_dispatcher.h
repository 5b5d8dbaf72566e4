#pragma once

#include <memory>
#include <string>

#include "engine/core/tasks/task.h"
#include "sdk/analytics/delivery/event_batching_config.h"
#include "sdk/analytics/delivery/request_gauges.h"
#include "sdk/analytics/delivery/request_validator.h"
#include "sdk/configuration/config_handle.h"
#include "sdk/foundation/http/http_exceptions.h"
#include "sdk/foundation/logging/logger.h"

namespace sdk::analytics {

struct AnalyticsRequestDispatchResult {
  enum class Outcome {
    Success,
    NetworkFailure,  ///< Worth sending again, like the next.
    AppExit,
    OtherError,
    InvalidRequest,
  };

  bool IsWorthRetrying() const { return outcome == Outcome::NetworkFailure || outcome == Outcome::AppExit; }
  std::string ToString() const;

  Outcome outcome = Outcome::Success;
  std::string ErrorMessage;
};

/// Posts one request to the analytics service and says how that went. Any thread; it must outlive its tasks.
class HttpAnalyticsRequestDispatcher {
 public:
  using Result = AnalyticsRequestDispatchResult;

  HttpAnalyticsRequestDispatcher(std::string host, std::shared_ptr<IConfigHandle<EventBatchingConfig>> configHandle);

  /// Fails only with an unexpected error.
  engine::Task<Result> DispatchAnalyticsRequest(Request request) const;

 private:
  engine::Task<int> Post(std::string json) const;
  Result Classify(const HttpRequestExecutionException& failure) const;
  Result Fail(const Request& request, const char* cause, Result result) const;

  std::string url;
  std::shared_ptr<IConfigHandle<EventBatchingConfig>> _configHandle;
  std::shared_ptr<ILogger> _logger;
  AnalyticsRequestValidator validator;
  RequestGauges succeeded{"sdk.analytics.events_succeeded", "sdk.analytics.batches_succeeded"};
  RequestGauges failed{"sdk.analytics.events_failed", "sdk.analytics.batches_failed"};
};

}  // namespace sdk::analytics
