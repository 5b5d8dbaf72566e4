#include "sdk/foundation/http/http_metrics.h"

namespace sdk {

HttpMetrics::HttpMetrics(const HttpRequestSettings& request, IMetricRecorderFactory& factory) {
  const HttpRequestMetricsOptions& options = request.MetricsOptions;
  if (!options.SendMetrics) return;
  MetricLabels labels{{"hostname", request.Uri.Host()}, {"method", request.Method}};
  labels.insert(labels.end(), options.CustomLabels.begin(), options.CustomLabels.end());
  if (options.IncludePathLabel) labels.emplace_back("path", request.Uri.Path());

  if (options.SendResponseTimeMetric) _responseTime = factory.CreateGauge("sdk.http.response_time", "s", labels);
  if (options.SendResponseSizeMetric) _responseSize = factory.CreateGauge("sdk.http.response_size", "b", labels);
  if (options.SendRequestSizeMetric) _requestSize = factory.CreateGauge("sdk.http.request_size", "b", labels);
}

void HttpMetrics::RecordResponseTime(engine::TimeSpan elapsed, int statusCode) const {
  if (_responseTime) _responseTime->Record(elapsed.TotalSeconds(), {{"status_code", statusCode}});
}

void HttpMetrics::RecordResponseTime(engine::TimeSpan elapsed, HttpRequestFailureCause cause,
                                     const std::exception_ptr& failure) const {
  if (!_responseTime) return;
  _responseTime->Record(elapsed.TotalSeconds(),
                        {{"cause", engine::EnumName(cause)}, {"exception", ExceptionInfo::Of(failure).typeName}});
}

void HttpMetrics::RecordResponseSize(const HttpResponseMessage& response) const {
  if (!_responseSize) return;
  _responseSize->Record(static_cast<double>(response.Content.size()), {{"status_code", response.StatusCode}});
}

void HttpMetrics::RecordRequestSize(std::size_t bytes) const {
  if (_requestSize) _requestSize->Record(static_cast<double>(bytes));
}

}  // namespace sdk
