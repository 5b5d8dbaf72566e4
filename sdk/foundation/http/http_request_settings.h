#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "sdk/foundation/http/http_message.h"
#include "sdk/foundation/http/json_body.h"
#include "sdk/foundation/metrics/metric_label.h"

namespace sdk {

class ContentSource;
class ICompression;
class ILogger;

struct HttpRequestMetricsOptions {
  bool SendMetrics = true;
  bool SendResponseTimeMetric = true;
  bool SendRequestSizeMetric = true;
  bool SendResponseSizeMetric = true;
  MetricLabels CustomLabels{};
  bool IncludePathLabel = true;
};

/// Everything that describes a request. `RequestBuilder` fills it in.
struct HttpRequestSettings {
  std::string Method;
  sdk::Uri Uri;
  HttpHeaders Headers{};
  /// If there are any, they replace the query of `Uri`.
  engine::OrderedMap<std::string, std::vector<std::string>> QueryParams{};
  std::shared_ptr<sdk::ContentSource> ContentSource{};
  std::shared_ptr<const ICompression> Compression{};
  /// Attempts after the first.
  int Retries = 0;
  /// The host's name unless set.
  std::optional<std::string> HttpClientName{};
  engine::TimeSpan SingleRequestTimeout = engine::TimeSpan::FromSeconds(100);
  std::optional<engine::TimeSpan> DnsTimeout{};
  std::optional<engine::TimeSpan> TotalTimeout{};
  HttpRequestMetricsOptions MetricsOptions{};
  std::shared_ptr<ILogger> Logger{};
  /// See `HttpRequestMessage`.
  std::optional<std::size_t> MaxContentBytes{};
  /// Strings of a JSON response that are longer are left out of what is read, and never held whole.
  std::optional<JsonTextBound> TextBound{};
};

/// What is downloaded of a body that nothing reads, as that of a request that wants only the status.
constexpr std::size_t kUnreadContentBytes = 4 << 10;

}  // namespace sdk
