/*
 * Decides whether an event is dropped by comparing one fixed roll with the share set for the
 * event's name. `IsEventDiscarded` takes the current configuration, lets `Follow` note whether it
 * changed, and then reuses a remembered decision or makes and remembers a new one. Decisions and
 * compiled patterns are kept in maps without a lock, so calls must not overlap.
 */
#include "sdk/services/sampling/event_sampler.h"

#include <re2/re2.h>

#include <utility>

#include "engine/core/random.h"
#include "sdk/configuration/serialization/config_range.h"
#include "sdk/foundation/app/application_info.h"
#include "sdk/foundation/logging/logger_factory.h"

namespace sdk {
namespace {

constexpr std::size_t kMostRecomputableDecisions = 1024;

/// From 0 up to but without 1.
double FirstRoll(std::uint64_t seed) {
  // Dropping 11 of the 64 bits leaves 53, as many as a double holds exactly; scaled by 2^-53, the
  // largest result is still below 1.
  return static_cast<double>(engine::RandomGenerator(seed).NextBits() >> 11) * 0x1p-53;
}

}  // namespace

void EventSamplingInfo::Describe(engine::Type<EventSamplingInfo>& type) {
  type.Field("EventMatchRegex", &EventSamplingInfo::EventMatchRegex);
  type.Field("Sampling", &EventSamplingInfo::Sampling).Mark(kConfigRatio);
}

void EventSamplingConfig::Describe(engine::Type<EventSamplingConfig>& type) {
  type.Field("DefaultSampling", &EventSamplingConfig::DefaultSampling).Mark(kConfigRatio);
  type.Field("Overrides", &EventSamplingConfig::Overrides).Mark(kConfigListItems);
  type.Field("DisableSamplingInEditor", &EventSamplingConfig::DisableSamplingInEditor);
}

EventSampler::EventSampler(CurrentConfig currentConfig, std::uint64_t seed)
    : _randomRoll(FirstRoll(seed)), currentConfig(std::move(currentConfig)) {}

bool EventSampler::IsEventDiscarded(std::string_view eventName) {
  const std::shared_ptr<const EventSamplingConfig> config = currentConfig();
  // Comes before the decisions are touched, so nothing is remembered for events let through in
  // this way.
  if (config->DisableSamplingInEditor && ApplicationInfo::IsEditor()) return false;
  if (eventName.empty()) return true;

  // Must run before `Remember`, which stamps the decision with the generation set here.
  Follow(*config);
  if (const auto decision = _eventSamplingResults.find(eventName); decision != _eventSamplingResults.end()) {
    return decision->second.discarded;
  }
  // With a roll of 0.3, a sampling of 0.25 discards the event and 0.5 sends it. A sampling of 1
  // sends all, as the roll stays below 1.
  const bool discarded = _randomRoll > SamplingOf(eventName, *config);
  Remember(eventName, discarded);
  return discarded;
}

void EventSampler::Follow(const EventSamplingConfig& config) {
  // Compared by value, so a reloaded configuration with the same content starts no new generation.
  if (decidedUnder == config) return;
  decidedUnder = config;
  ++generation;
  ofThisGeneration = 0;
}

void EventSampler::Remember(std::string_view eventName, bool discarded) {
  // The 1025th new name under one configuration first clears the 1024 before it.
  if (ofThisGeneration == kMostRecomputableDecisions) {
    std::erase_if(_eventSamplingResults, [this](const auto& entry) { return entry.second.generation == generation; });
    ofThisGeneration = 0;
  }
  _eventSamplingResults.emplace(eventName, Decision{discarded, generation});
  ++ofThisGeneration;
}

float EventSampler::SamplingOf(std::string_view eventName, const EventSamplingConfig& config) {
  for (const EventSamplingInfo& rule : config.Overrides) {
    // An override without a pattern is passed over.
    if (rule.EventMatchRegex && Matches(*rule.EventMatchRegex, eventName)) return rule.Sampling;
  }
  return config.DefaultSampling;
}

bool EventSampler::Matches(const std::string& pattern, std::string_view eventName) {
  // The first use of a pattern adds an empty pointer, filled below. A pattern that fails to
  // compile is kept as well, which is why its error is logged only once.
  std::shared_ptr<const RE2>& compiled = patterns[pattern];
  if (!compiled) {
    compiled = std::make_shared<const RE2>(pattern, RE2::Quiet);
    if (!compiled->ok()) {
      LoggerFactory::Create("PelkoGames.PelkoKorvel.EventSampler")
          ->LogError("The sampling override '{}' is skipped: {}", pattern, compiled->error());
    }
  }
  return compiled->ok() && RE2::PartialMatch(eventName, *compiled);
}

}  // namespace sdk
