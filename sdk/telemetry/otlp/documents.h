#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/date_time.h"
#include "sdk/foundation/metrics/metric_label.h"

// What the exporters send, shaped after the JSON encoding of the OpenTelemetry protocol.
namespace sdk::otlp {

/// Nanoseconds since 1970; 0 for an earlier moment.
std::uint64_t ToUnixNano(engine::DateTime utc);

struct Resource {
  MetricLabels Attributes;
};

struct MetricDataPoint {
  MetricLabels Attributes;
  std::optional<double> AsDouble;
  std::optional<int> AsInt{};
  std::uint64_t TimeUnixNano = 0;
};

enum class AggregationTemporality { Unspecified, Delta, Cumulative };

struct Gauge {};

struct Sum {
  bool IsMonotonic = true;
  otlp::AggregationTemporality AggregationTemporality = otlp::AggregationTemporality::Delta;
};

struct Metric {
  Metric CloneWithoutDataPoints() const { return {Name, Description, Unit, Kind}; }

  std::string Name;
  std::optional<std::string> Description{};
  std::optional<std::string> Unit;
  std::variant<Gauge, Sum> Kind;
  std::vector<MetricDataPoint> DataPoints{};
};

struct ScopeMetrics {
  std::vector<Metric> Metrics;
};

struct ResourceMetrics {
  Resource Resources;
  std::vector<otlp::ScopeMetrics> ScopeMetrics;
};

struct MetricsData {
  std::size_t GetMetricsCount() const;

  std::vector<otlp::ResourceMetrics> ResourceMetrics;
};

struct LogRecordBody {
  std::string StringValue;
};

struct LogRecord {
  std::uint64_t TimeUnixNano = 0;
  int SeverityNumber = 0;
  LogRecordBody Body;
  MetricLabels Attributes{};
};

struct ScopeLogs {
  std::vector<LogRecord> LogRecords;
};

struct ResourceLogs {
  Resource Resources;
  std::vector<otlp::ScopeLogs> ScopeLogs;
};

struct LogsData {
  std::size_t GetLogRecordsCount() const;

  std::vector<otlp::ResourceLogs> ResourceLogs;
};

/// A finished span. It holds nothing, since nothing in the SDK produces spans.
struct SpanData {};

struct ScopeSpans {
  std::vector<SpanData> Spans;
};

struct ResourceSpans {
  otlp::Resource Resource;
  std::vector<otlp::ScopeSpans> ScopeSpans{};
};

struct TracesData {
  /// The first resource entry, which is made with `defaultAttributes` if there is none.
  otlp::ResourceSpans& InitResourceSpans(const MetricLabels& defaultAttributes);
  std::size_t GetSpanCount() const;

  std::vector<otlp::ResourceSpans> ResourceSpans;
};

}  // namespace sdk::otlp
