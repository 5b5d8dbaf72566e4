#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/type.h"

namespace re2 {
class RE2;
}  // namespace re2

namespace sdk {

struct EventSamplingInfo {
  static void Describe(engine::Type<EventSamplingInfo>& type);

  /// Matches anywhere in the event's name, and minds case.
  std::optional<std::string> EventMatchRegex;
  float Sampling = 0;

  bool operator==(const EventSamplingInfo&) const = default;
};

/// Which share of all installs sends which event.
struct EventSamplingConfig {
  static void Describe(engine::Type<EventSamplingConfig>& type);

  float DefaultSampling = 1;
  /// The first that matches counts.
  std::vector<EventSamplingInfo> Overrides{};
  bool DisableSamplingInEditor = true;

  bool operator==(const EventSamplingConfig&) const = default;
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

  /// Whether it is discarded, and under which configuration that was decided.
  struct Decision {
    bool discarded;
    std::uint64_t generation;
  };

  /// Counts the configurations that differ from the one before.
  void Follow(const EventSamplingConfig& config);
  void Remember(std::string_view eventName, bool discarded);

  double _randomRoll;
  CurrentConfig currentConfig;
  /// Names such as those with a number in them never repeat. A decision of the current configuration would be the same
  /// if it were made again, so those go when there are too many; the decisions of earlier configurations stay.
  std::map<std::string, Decision, std::less<>> _eventSamplingResults;
  std::optional<EventSamplingConfig> decidedUnder;
  std::uint64_t generation = 0;
  std::size_t ofThisGeneration = 0;
  std::map<std::string, std::shared_ptr<const re2::RE2>> patterns;
};

}  // namespace sdk
