#pragma once

#include <string>
#include <string_view>

#include "engine/data/json.h"
#include "sdk/services/tracking/analytics_value.h"

namespace sdk {

class IAnalytics;

/// The usual categories. A module may bring one of its own.
namespace EventCategory {
inline constexpr char progression_event[] = "progression_event";
inline constexpr char session_event[] = "session_event";
inline constexpr char system_event[] = "system_event";
inline constexpr char design_event[] = "design_event";
inline constexpr char custom_event[] = "custom_event";
inline constexpr char ad_event[] = "ad_event";
inline constexpr char iap_event[] = "iap_event";
inline constexpr char item_event[] = "item_event";
inline constexpr char resource_event[] = "resource_event";
inline constexpr char internal_package[] = "internal_package";
inline constexpr char remote_configuration_fetch_event[] = "remote_configuration_fetch_event";
inline constexpr char config_change_event[] = "config_change_event";
}  // namespace EventCategory

/// Identifies one event in every service that receives it.
struct EventId {
  std::string Id;

  bool operator==(const EventId&) const = default;
};

/// Something that happened, for `AnalyticsEventTracker::TrackEvent`. Any thread may make one.
///
/// An event's name is its class name in underscore case, and so are its data keys. A subclass lists its data in its
/// constructor with `AddData`, inherited keys first, and overrides `GetData` only for nested values.
class AnalyticsEvent {
 public:
  virtual ~AnalyticsEvent() = default;

  const sdk::EventId& EventId() const { return eventId; }
  const std::string& EventCategory() const { return eventCategory; }
  const std::string& EventName() const { return eventName; }

  /// An object of the event's own data, then `ExtraParameters`, then "liveops_env" when the environment is known.
  virtual engine::Json GetData() const;
  std::string ToJson() const;

  /// The event as one line, for services that know design events only.
  virtual std::string ToGameAnalyticsFormat() const { return eventName; }
  /// Makes the call of the older interface that fits best; by default a design event.
  virtual void TrackThroughIAnalytics(IAnalytics& analytics) const;

  /// They replace data of the same name.
  AnalyticsParameters ExtraParameters;

 protected:
  AnalyticsEvent(std::string_view eventCategory, std::string_view eventName);

  void AddData(std::string key, AnalyticsValue value);
  const AnalyticsParameters& OwnData() const { return data; }
  /// The value that accompanies `ToGameAnalyticsFormat`; 0 unless set.
  void SetLegacyValue(float value) { legacyValue = value; }

 private:
  sdk::EventId eventId;
  std::string eventCategory;
  std::string eventName;
  AnalyticsParameters data;
  float legacyValue = 0;
};

}  // namespace sdk
