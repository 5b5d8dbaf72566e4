/*
 * Builds the analytics events for ad loads and shows. Each constructor passes its category and
 * name down to the base and adds its fields there. Load events also collect diagnostics, which
 * stay apart in the object until GetData() merges them into the JSON.
 */
#include "sdk/ads/reporting/mediation_events.h"

#include <nlohmann/json.hpp>

namespace sdk::ads {
namespace {

// A format other than these three is sent as "unknown" instead of failing.
const char* ShortName(AdType adType) {
  if (adType == AdType::RewardedVideo) return "rv";
  if (adType == AdType::Interstitial) return "is";
  return adType == AdType::Banner ? "bn" : "unknown";
}

/// The receiving side expects a text in every one of these fields.
std::string TextOrNull(const std::optional<std::string>& text) { return text.value_or("null"); }

}  // namespace

MaxAdEvent::MaxAdEvent(AdType adType, const std::string& adUnitId, std::string_view eventCategory,
                       std::string_view eventName)
    : AnalyticsEvent(eventCategory, eventName) {
  AddData("ad_type", ShortName(adType));
  AddData("ad_unit", adUnitId);
}

MaxAdLoadEvent::MaxAdLoadEvent(AdType adType, const std::string& adUnitId, std::string_view eventName)
    : MaxAdEvent(adType, adUnitId, "ad_load", eventName) {}

void MaxAdLoadEvent::AddDiagnosticField(std::string name, AnalyticsValue value) {
  _diagnosticData.emplace_back(name, std::move(value));
}

// An absent waterfall is replaced by a default one, so the same diagnostic fields are sent either
// way, with "null" for the missing names.
void MaxAdLoadEvent::AddWaterfall(engine::TimeSpan loadTime,
                                  const std::optional<platform::NetworkWaterfall>& waterfall) {
  platform::NetworkWaterfall known = waterfall.value_or(platform::NetworkWaterfall());
  AddDiagnosticField("load_time_ms", loadTime.Ticks() / engine::TimeSpan::kTicksPerMillisecond);
  AddDiagnosticField("wf_name", TextOrNull(known.name));
  AddDiagnosticField("wf_test", TextOrNull(known.testName));
  AddDiagnosticField("wf_latency_ms", known.latencyMilliseconds);
  // The responses can be moved out because `known` is a local copy; the caller's waterfall keeps
  // its own.
  networks = std::move(known.responses);
}

// Starts from the base's data and adds the diagnostics at each call, so a field added later shows
// up only in the next result.
engine::Json MaxAdLoadEvent::GetData() const {
  engine::Json data = MaxAdEvent::GetData();
  AddParameters(data, _diagnosticData);
  if (!networks) return data;
  // The array is assigned before the loop, so an empty list of responses is still sent as [] and
  // not as null.
  engine::Json& list = data["networks"] = engine::Json::array();
  for (const platform::NetworkResponse& response : *networks) {
    // A braced list of pairs that each start with a string becomes a JSON object, so each response
    // is one object in the array.
    list.push_back({{"name", TextOrNull(response.networkName)},
                    {"ad_load_state", TextOrNull(response.loadState)},
                    {"latency_ms", response.latencyMilliseconds},
                    {"error", response.error}});
  }
  return data;
}

AdLoadSucceededEvent::AdLoadSucceededEvent(AdType adType, engine::TimeSpan loadTime, const platform::MediatedAd& ad,
                                           bool includeDiagnosticData)
    : MaxAdLoadEvent(adType, ad.adUnitId, "load_succeeded") {
  // The load time travels only with the waterfall, so without diagnostics the event carries
  // neither.
  if (includeDiagnosticData) AddWaterfall(loadTime, ad.waterfall);
}

AdLoadFailedEvent::AdLoadFailedEvent(AdType adType, engine::TimeSpan loadTime, const platform::MediationError& error,
                                     bool includeDiagnosticData)
    : MaxAdLoadEvent(adType, error.adUnitId, "load_failed") {
  // The error's code and message count as diagnostics too: without the flag, only the format and
  // the ad unit tell failed loads apart.
  if (!includeDiagnosticData) return;
  AddWaterfall(loadTime, error.waterfall);
  AddDiagnosticField("wf_error_code", error.code);
  AddDiagnosticField("wf_error_message", TextOrNull(error.message));
}

AdDurationEvent::AdDurationEvent(AdType adType, const std::string& networkName, const std::string& adUnitId,
                                 float duration, bool wasClicked)
    : MaxAdEvent(adType, adUnitId, sdk::EventCategory::ad_event, "ad_duration") {
  AddData("duration", duration);
  AddData("was_clicked", wasClicked);
  AddData("network_name", networkName);
}

AppKilledDuringAdEvent::AppKilledDuringAdEvent(AdType adType, const std::string& adUnitId, engine::DateTime timestamp)
    : MaxAdEvent(adType, adUnitId, sdk::EventCategory::ad_event, "app_killed_during_ad") {
  // The "Z" marks the time as UTC, but appending it converts nothing.
  AddData("ad_open_timestamp", timestamp.ToIso() + "Z");
}

}  // namespace sdk::ads
