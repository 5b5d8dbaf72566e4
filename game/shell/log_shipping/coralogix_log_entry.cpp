/*
 * Turns a log line or metric into a record, and a batch of records into the JSON body of an
 * upload. CreateLogEntry stamps the text with the time, the severity and data on the app and
 * device. Serialize later writes the records as text, with Quoted escaping every string value. No
 * state is kept between calls, so a caller may still change a record before it is serialized, as a
 * metric does.
 */
#include "game/shell/log_shipping/coralogix_log_entry.h"

#include <fmt/format.h>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/calendar.h"
#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "engine/data/json.h"
#include "sdk/configuration/serialization/config_range.h"
#include "sdk/foundation/app/application_info.h"
#include "sdk/services/identity/identifiers.h"

namespace game {

namespace {

std::string Quoted(const std::string& text) { return engine::DumpJson(engine::Json(text)); }

/// Written by hand, since a JSON number would lose its trailing zeros.
std::string DetailsText(const CoralogixLogEntryDetails& details) {
  // Collected first and joined at the end, so that commas stand only between members that are
  // present.
  std::vector<std::string> members;
  // A plain string such as ApplicationVersion converts to a filled optional and is written even
  // when empty; only an unset optional drops its member.
  const auto add = [&members](std::string_view name, const std::optional<std::string>& text) {
    if (text) members.push_back(fmt::format(R"("{}":{})", name, Quoted(*text)));
  };
  add("message", details.Message);
  add("stackTrace", details.Stacktrace);
  add("appVersion", details.ApplicationVersion);
  members.push_back(fmt::format(R"("isDevelopment":{})", details.IsDevelopment));
  add("platform", details.Platform);
  add("osVersion", details.OsVersion);
  add("deviceModel", details.DeviceModel);
  add("userId", details.UserId);
  add("cultureName", details.CultureName);
  // JSON has no NaN or infinity, so such a value is left out instead of spoiling the whole batch.
  // A value of 3 is written as 3.00.
  if (details.Value && std::isfinite(*details.Value))
    members.push_back(R"("metricValue":)" + engine::FixedText(*details.Value, 2));
  return fmt::format("{{{}}}", engine::Join(members, ","));
}

}  // namespace

void CoralogixConfig::Describe(engine::Type<CoralogixConfig>& type) {
  type.Field("Enabled", &CoralogixConfig::Enabled);
  type.Field("LogLevel", &CoralogixConfig::LogLevel).Mark(sdk::ConfigRange{0, 6});
  type.Field("MaxLogs", &CoralogixConfig::MaxLogs).Mark(sdk::ConfigRange{0, 100'000});
  type.Field("ForceSendAmount", &CoralogixConfig::ForceSendAmount).Mark(sdk::ConfigRange{0, 1000});
  type.Field("PollInterval", &CoralogixConfig::PollInterval).Mark(sdk::ConfigRange{0, 60 * 60});
  type.Field("StartupSinkingGracePeriod", &CoralogixConfig::StartupSinkingGracePeriod)
      .Mark(sdk::ConfigRange{0, 60 * 60});
  type.Field("MaxStackTraceSize", &CoralogixConfig::MaxStackTraceSize).Mark(sdk::kConfigTextLength);
  type.Field("MaxMessageSize", &CoralogixConfig::MaxMessageSize).Mark(sdk::kConfigTextLength);
}

int CoralogixHelper::ToSeverityLevel(LogType type) {
  // Indexed by LogType, so the order must follow the enum: Error gives 5, Assert 6, Warning 4, Log
  // 1 and Exception 6. A value outside the table gives 0.
  constexpr int kSeverities[] = {5, 6, 4, 1, 6};
  const auto index = static_cast<std::size_t>(type);
  return index < std::size(kSeverities) ? kSeverities[index] : 0;
}

// Value stays unset here, so a log line carries no metricValue.
CoralogixLogEntry CoralogixHelper::CreateLogEntry(std::optional<std::string> message,
                                                  std::optional<std::string> stackTrace, LogType type) {
  const auto app = sdk::ApplicationInfo::Active();
  CoralogixLogEntry entry;
  entry.ApplicationName = app->ApplicationIdentifier;
  entry.Timestamp = engine::Calendar::Now().UnixSeconds();
  entry.Severity = ToSeverityLevel(type);
  entry.Text.Message = std::move(message);
  entry.Text.Stacktrace = std::move(stackTrace);
  entry.Text.ApplicationVersion = app->ApplicationVersion;
  entry.Text.Platform = app->RuntimePlatformName;
  entry.Text.OsVersion = app->DeviceOs;
  entry.Text.DeviceModel = app->DeviceModel;
  entry.Text.UserId = sdk::Identifiers::GetUserId();
  // The game speaks English in every region.
  entry.Text.CultureName = "en-" + app->RegionInfo;
  return entry;
}

std::string CoralogixHelper::Serialize(std::span<const CoralogixLogEntry> entries) {
  std::vector<std::string> records;
  for (const CoralogixLogEntry& entry : entries) {
    // Doubled braces are literal ones in a format string. Quoted and DetailsText return finished
    // JSON, so their results go in without further quotes.
    records.push_back(fmt::format(
        R"({{"applicationName":{},"subsystemName":{},"timestamp":{},"text":{},"severity":{}}})",
        Quoted(entry.ApplicationName), Quoted(entry.Module), entry.Timestamp, DetailsText(entry.Text), entry.Severity));
  }
  return fmt::format("[{}]", engine::Join(records, ","));
}

}  // namespace game
