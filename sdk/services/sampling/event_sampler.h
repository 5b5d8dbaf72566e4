#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type.h"

namespace re2 {
class RE2;
}  // namespace re2

namespace sdk {

struct EventSamplingInfo {
  static void Describe(engine::Type<EventSamplingInfo>& type);

  /// Matches anywhere in the event's name, and minds case.
  std::optional<std::string> EventMatchRegex;
  float Sampling = 0;
};

/// Which share of all installs sends which event.
struct EventSamplingConfig {
  static void Describe(engine::Type<EventSamplingConfig>& type);

  float DefaultSampling = 1;
  /// The first that matches counts.
  std::vector<EventSamplingInfo> Overrides;
  bool DisableSamplingInEditor = true;
};

struct AnalyticsSamplingConfig : EventSamplingConfig {
  static constexpr std::string_view kConfigId = "sdk-analytics-sampling";
};

struct AttributionSamplingConfig : EventSamplingConfig {
  static constexpr std::string_view kConfigId = "sdk-attribution-sampling";
};

/// Decides by its name whether this install sends an event. The seed fixes one roll for all names, and a name keeps
/// its decision for the life of the sampler, whatever the configuration does. Main thread only.
class EventSampler {
 public:
  using CurrentConfig = std::function<std::shared_ptr<const EventSamplingConfig>()>;

  EventSampler(CurrentConfig currentConfig, std::uint64_t seed);

  /// An event without a name is discarded. A pattern that does not compile is logged once and matches nothing.
  bool IsEventDiscarded(std::string_view eventName);

 private:
  float SamplingOf(std::string_view eventName, const EventSamplingConfig& config);
  bool Matches(const std::string& pattern, std::string_view eventName);

  double _randomRoll;
  CurrentConfig currentConfig;
  std::map<std::string, bool, std::less<>> _eventSamplingResults;
  std::map<std::string, std::shared_ptr<const re2::RE2>> patterns;
};

}  // namespace sdk
