#pragma once

#include <span>
#include <string>
#include <string_view>

namespace sdk {

/// Five counters that outlive the process and send an attribution event at each milestone. Main thread only.
class AttributionEventCounter {
 public:
  struct EventType {
    std::string GetEventNameFor(int count) const;

    bool CanBeIncremented;
    std::string_view AnalyticsEventName;
    std::string_view FormatString;
    std::span<const int> PossibleValues;  ///< Ascending.
  };

  static const EventType Retention;  ///< Days since the first launch.
  static const EventType RvWatched;
  static const EventType IsWatched;
  static const EventType SessionTime;  ///< Minutes of the longest launch.
  static const EventType LevelAchieved;

  /// Starts counting this launch's minutes, and reports the retention.
  static void Initialize();
  /// Raises the count, reporting each milestone on the way. A value at or below it changes nothing.
  static void SetValue(const EventType& eventType, int value);
  /// Throws `std::invalid_argument` for a type that cannot be incremented.
  static void IncrementValue(const EventType& eventType);
};

}  // namespace sdk
