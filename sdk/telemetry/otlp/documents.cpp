/*
 * Holds the calculations behind the export documents: converting times, counting the items nested
 * in resources and scopes, and creating a first resource entry for traces on demand.
 */
#include "sdk/telemetry/otlp/documents.h"

#include "engine/core/saturating.h"

namespace sdk::otlp {
namespace {

// The member pointers choose which lists to follow, so one loop serves metrics, log records and
// spans. Empty resources or scopes add 0.
template <class ResourceEntry, class Scope, class Item>
std::size_t CountItems(const std::vector<ResourceEntry>& resources, std::vector<Scope> ResourceEntry::*scopes,
                       std::vector<Item> Scope::*items) {
  std::size_t count = 0;
  for (const ResourceEntry& resource : resources) {
    for (const Scope& scope : resource.*scopes) count += (scope.*items).size();
  }
  return count;
}

}  // namespace

std::uint64_t ToUnixNano(engine::DateTime utc) {
  constexpr std::uint64_t kNanosecondsPerTick = 100;
  // The cast clamps negative ticks to 0. One second after the epoch is 10,000,000 ticks, which
  // gives 1,000,000,000 nanoseconds; a product too large for 64 bits stays at the maximum.
  const auto ticks = engine::SaturatingCast<std::uint64_t>((utc - engine::DateTime::UnixEpoch()).Ticks());
  return engine::SaturatingMultiply(ticks, kNanosecondsPerTick);
}

std::size_t MetricsData::GetMetricsCount() const {
  return CountItems(ResourceMetrics, &otlp::ResourceMetrics::ScopeMetrics, &ScopeMetrics::Metrics);
}

std::size_t LogsData::GetLogRecordsCount() const {
  return CountItems(ResourceLogs, &otlp::ResourceLogs::ScopeLogs, &ScopeLogs::LogRecords);
}

ResourceSpans& TracesData::InitResourceSpans(const MetricLabels& defaultAttributes) {
  // The attributes are used only when the list is empty; an existing first entry keeps its own.
  if (ResourceSpans.empty()) ResourceSpans.push_back({.Resource = {defaultAttributes}});
  return ResourceSpans.front();
}

std::size_t TracesData::GetSpanCount() const {
  return CountItems(ResourceSpans, &otlp::ResourceSpans::ScopeSpans, &ScopeSpans::Spans);
}

}  // namespace sdk::otlp
