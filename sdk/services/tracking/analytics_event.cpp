/*
 * Holds what events have in common: an id made once at construction, the data in the order it was
 * added, and its forms as JSON or as a call to the older interface. The JSON is built anew at each
 * call, so extra parameters set after construction are included.
 */
#include "sdk/services/tracking/analytics_event.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/random.h"
#include "sdk/services/contracts/legacy_analytics.h"
#include "sdk/services/variables/tarvik_config.h"

namespace sdk {

AnalyticsEvent::AnalyticsEvent(std::string_view eventCategory, std::string_view eventName)
    : eventId{engine::NewGuid()}, eventCategory(eventCategory), eventName(eventName) {}

void AnalyticsEvent::AddData(std::string key, AnalyticsValue value) {
  data.emplace_back(std::move(key), std::move(value));
}

engine::Json AnalyticsEvent::GetData() const {
  engine::Json object = engine::Json::object();
  AddParameters(object, data);
  AddParameters(object, ExtraParameters);
  // Written last, so it also replaces an extra parameter named "liveops_env".
  if (const auto application = Tarvik::Config::LiveOpsApplication(); application && application->EnvironmentName) {
    object["liveops_env"] = *application->EnvironmentName;
  }
  return object;
}

std::string AnalyticsEvent::ToJson() const { return engine::DumpJson(GetData()); }

void AnalyticsEvent::TrackThroughIAnalytics(IAnalytics& analytics) const {
  analytics.TrackDesignEvent(ToGameAnalyticsFormat(), legacyValue);
}

}  // namespace sdk
