#pragma once

#include <cstddef>
#include <exception>
#include <memory>

#include "sdk/foundation/http/http_exceptions.h"
#include "sdk/foundation/http/http_request_settings.h"
#include "sdk/foundation/metrics/metric_recorder.h"

namespace sdk {

/// The gauges of one request, as far as its options ask for them. Any thread.
class HttpMetrics {
 public:
  HttpMetrics(const HttpRequestSettings& request, IMetricRecorderFactory& factory);

  void RecordResponseTime(engine::TimeSpan elapsed, int statusCode) const;
  void RecordResponseTime(engine::TimeSpan elapsed, HttpRequestFailureCause cause,
                          const std::exception_ptr& failure) const;
  void RecordResponseSize(const HttpResponseMessage& response) const;
  void RecordRequestSize(std::size_t bytes) const;

 private:
  std::shared_ptr<IMetricRecorder> _responseTime;
  std::shared_ptr<IMetricRecorder> _responseSize;
  std::shared_ptr<IMetricRecorder> _requestSize;
};

}  // namespace sdk
