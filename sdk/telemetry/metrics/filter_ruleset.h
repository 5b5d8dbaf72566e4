#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/type.h"

namespace sdk {

struct MetricEvent;

struct FilteringRule {
  static void Describe(engine::Type<FilteringRule>& type);

  bool Allowed = false;
};

/// Applies to the metric of that name and to those below it, in any case: "sdk.http" covers "sdk.http.request_size".
struct MetricFilteringRule {
  static void Describe(engine::Type<MetricFilteringRule>& type);

  std::optional<std::string> MetricBaseName;
  sdk::FilteringRule FilteringRule;
};

/// Which metrics an output accepts.
struct FilterRuleset {
  static void Describe(engine::Type<FilterRuleset>& type);

  std::vector<MetricFilteringRule> MetricFilteringRules{};
  FilteringRule DefaultRule{};
};

class MetricEventFilter {
 public:
  /// The matching rule with the longest base name decides, of equals the first. A null ruleset blocks nothing.
  static bool Blocks(const FilterRuleset* ruleset, const MetricEvent& metricEvent);
};

}  // namespace sdk
