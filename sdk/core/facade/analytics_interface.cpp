/*
 * Translates the game's analytics calls into the SDK's own events. Resource, level and design
 * events go through `Analytics`, errors go straight to each analytics service, and ad revenue and
 * attribution events have trackers of their own. Calls with no direct counterpart are packed into
 * a design event, with their arguments spread over its numbered keys. Nothing is stored here; user
 * attributes are handed to the implementing class.
 */
#include "sdk/core/facade/analytics_interface.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "sdk/services/attribution/attribution_events.h"
#include "sdk/services/contracts/bridge_services.h"
#include "sdk/services/tracking/analytics.h"
#include "sdk/services/tracking/analytics_event_tracker.h"

namespace sdk {
namespace {

// Prints the number, since a value outside the enumeration has no name to show.
template <class Enum>
[[noreturn]] void ThrowOutOfRange(std::string_view parameter, Enum value) {
  throw std::out_of_range(fmt::format("The argument '{}' is out of range: {}.", parameter, static_cast<int>(value)));
}

}  // namespace

void IPelkoKorvelAnalytics::SetUserAttribute(std::string_view name, AnalyticsValue value) {
  SetUserAttributes({{std::string(name), std::move(value)}});
}

// The resource event is sent before the flow type is looked at, so a bad type throws only after
// that event is out, and only if there is an `itemId`.
void IPelkoKorvelAnalytics::TrackResourceEvent(ResourceFlowType flowType, std::string_view currency, float amount,
                                               std::string_view itemType, std::string_view itemId) {
  Analytics::ResourceFlowEvent(flowType, currency, amount, 0, itemType, itemId, ResourceFlowReason::Obsolete);
  if (itemId.empty()) return;

  switch (flowType) {
    case ResourceFlowType::Source:
      return Analytics::ItemObtained(itemId, 0, ItemFlowReason::Obsolete);
    case ResourceFlowType::Sink:
      return Analytics::ItemConsumed(itemId, 0, ItemFlowReason::Obsolete);
    // Undefined is a valid type that has no item event; without this case it would reach the throw
    // below.
    case ResourceFlowType::Undefined:
      return;
  }
  ThrowOutOfRange("flowType", flowType);
}

// With " 7 " as its text, `Start` calls `LevelStarted(7)`; with "world_1" it becomes a design
// event whose second key is "world_1". On the level path the score is not passed on, and
// completing or failing a level sends no id.
void IPelkoKorvelAnalytics::TrackProgressionEvent(ProgressionStatus progressionStatus, std::string_view progression01,
                                                  int score) {
  const std::optional<int> levelId = engine::ParseNumber<int>(engine::Trim(progression01));
  // An undefined status has no level event, so it takes the design event even with a valid id;
  // otherwise the switch below would throw.
  if (!levelId || progressionStatus == ProgressionStatus::Undefined) {
    return TrackProgressionEvent(progressionStatus, progression01, {}, {}, score);
  }

  switch (progressionStatus) {
    case ProgressionStatus::Start:
      return Analytics::LevelStarted(*levelId);
    case ProgressionStatus::Complete:
      return Analytics::LevelCompleted();
    case ProgressionStatus::Fail:
      return Analytics::LevelFailed("progression_status_fail");
    default:
      ThrowOutOfRange("progressionStatus", progressionStatus);
  }
}

// Goes straight to the design event: with a second part given, "7" is not read as a level id.
void IPelkoKorvelAnalytics::TrackProgressionEvent(ProgressionStatus progressionStatus, std::string_view progression01,
                                                  std::string_view progression02, int score) {
  TrackProgressionEvent(progressionStatus, progression01, progression02, {}, score);
}

// Parts that were not given arrive as empty strings, and a score of 0 is sent, unlike in
// `TrackDesignEvent`. As a float the score is exact up to 16777216; 16777217 would be rounded.
void IPelkoKorvelAnalytics::TrackProgressionEvent(ProgressionStatus progressionStatus, std::string_view progression01,
                                                  std::string_view progression02, std::string_view progression03,
                                                  int score) {
  Analytics::DesignEvent("progression_event", {.Key1 = std::string(engine::EnumName(progressionStatus)),
                                               .Key2 = std::string(progression01),
                                               .Key3 = std::string(progression02),
                                               .Key4 = std::string(progression03),
                                               .Score = static_cast<float>(score)});
}

void IPelkoKorvelAnalytics::TrackErrorEvent(ErrorSeverity severity, std::string_view message) {
  // An exception from one service ends the loop, so the services after it do not get the error.
  for (const auto& service : PelkoBridgeServices::Analytics()) service->TrackErrorEvent(severity, message);
}

void IPelkoKorvelAnalytics::TrackDesignEvent(std::string_view eventName, float eventValue) {
  Analytics::DesignEvent(eventName, {.Score = eventValue == 0 ? std::nullopt : std::optional(eventValue)});
}

void IPelkoKorvelAnalytics::TrackAdEvent(AdAction adAction, AdType adType, std::string_view adNetwork,
                                         std::string_view adId) {
  Analytics::DesignEvent("TrackAdEvent", {.Key1 = std::string(engine::EnumName(adAction)),
                                          .Key2 = std::string(engine::EnumName(adType)),
                                          .Key3 = std::string(adNetwork),
                                          .Key4 = std::string(adId)});
}

void IPelkoKorvelAnalytics::TrackAdRevenue(const AdRevenueData& adRevenueData) {
  AnalyticsEventTracker::TrackAdRevenue(adRevenueData);
}

void IPelkoKorvelAnalytics::TrackAttributionEvent(std::string_view eventName, const AnalyticsParameters& arguments) {
  AttributionEvents::Track(eventName, arguments);
}

// Both sets have the same type, so swapping them compiles: partner parameters come first, here and
// in the call below.
void IPelkoKorvelAnalytics::TrackAttributionEventWithPartnerParameters(std::string_view eventName,
                                                                       const AnalyticsParameters& partnerParameters,
                                                                       const AnalyticsParameters& arguments) {
  AttributionEvents::TrackWithPartnerParameters(eventName, partnerParameters, arguments);
}

}  // namespace sdk
