/*
 * Decides whether a metric event may reach an output, by comparing the metric's name with the base
 * names in a ruleset, and describes the rule types' fields to the engine's type system.
 */
#include "sdk/telemetry/metrics/filter_ruleset.h"

#include <string_view>

#include "engine/core/text.h"
#include "sdk/configuration/serialization/config_range.h"
#include "sdk/telemetry/metrics/metrics_output.h"

namespace sdk {
namespace {

// The prefix must end at a dot or at the end of the name, so "sdk.http" covers "sdk.http.size" but
// not "sdk.https". The prefix test comes first and guarantees that the index is within the name.
bool Covers(std::string_view baseName, std::string_view metricName) {
  return engine::StartsWithIgnoreCase(metricName, baseName) &&
         (metricName.size() == baseName.size() || metricName[baseName.size()] == '.');
}

}  // namespace

void FilteringRule::Describe(engine::Type<FilteringRule>& type) { type.Field("Allowed", &FilteringRule::Allowed); }

void MetricFilteringRule::Describe(engine::Type<MetricFilteringRule>& type) {
  type.Field("MetricBaseName", &MetricFilteringRule::MetricBaseName);
  type.Field("FilteringRule", &MetricFilteringRule::FilteringRule);
}

void FilterRuleset::Describe(engine::Type<FilterRuleset>& type) {
  type.Field("MetricFilteringRules", &FilterRuleset::MetricFilteringRules).Mark(ConfigRange{0, 1000});
  type.Field("DefaultRule", &FilterRuleset::DefaultRule);
}

bool MetricEventFilter::Blocks(const FilterRuleset* ruleset, const MetricEvent& metricEvent) {
  if (!ruleset) return false;

  const MetricFilteringRule* chosen = nullptr;
  for (const MetricFilteringRule& rule : ruleset->MetricFilteringRules) {
    // A rule without a base name matches nothing; it does not act as a default.
    if (!rule.MetricBaseName || !Covers(*rule.MetricBaseName, metricEvent.Metric->Name)) continue;
    if (!chosen || rule.MetricBaseName->size() > chosen->MetricBaseName->size()) chosen = &rule;
  }
  // Allowed is false unless set, so a ruleset left at its defaults blocks every metric.
  return !(chosen ? chosen->FilteringRule : ruleset->DefaultRule).Allowed;
}

}  // namespace sdk
