/*
 * Turns recorded events into short text lines that a test can compare, by cutting analytics lines
 * down to names and by writing attribution parameters out.
 */
#include "tests/support/services/recording_services.h"

namespace tests {

Lines RecordingAnalytics::TakeNames() {
  Lines names = Take();
  for (std::string& name : names) name.resize(name.find(' '));
  return names;
}

void RecordingAttribution::TrackEvent(std::string_view eventName, const sdk::AnalyticsParameters& arguments) {
  std::string line(eventName);
  for (const auto& [key, value] : arguments) line += " " + key + "=" + value.ToText().value_or("null");
  events.push_back(line);
}

}  // namespace tests
