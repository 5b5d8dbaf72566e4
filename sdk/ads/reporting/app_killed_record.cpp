/*
 * Keeps one preference that marks a full-screen ad as open, so that the next launch can tell the
 * app ended during it. Storing overwrites an earlier record, clearing removes it only for the
 * matching ad unit, and the start-up call removes and returns it. All of them but the store go
 * through Read, which deletes text that is not a JSON object, so even a clear can drop an
 * unreadable record.
 */
#include "sdk/ads/reporting/app_killed_record.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "engine/data/json.h"
#include "platform/preferences.h"

namespace sdk::ads {
namespace {

// Changing this text would leave records stored under the old key unread.
constexpr char kKey[] = "zar.uvevarozid.analytics.app_killed_key";

/// Nothing unless the text is a JSON object. A member that cannot be read takes its default, so that a record that
/// exists always reports its kill: an ad type that is none of the SDK's formats is reported as an unknown one.
std::optional<AnalyticsData> Parse(const std::string& text) {
  const std::optional<engine::Json> json = engine::ParseJson(text);
  if (!json || !json->is_object()) return std::nullopt;
  AnalyticsData record;
  const engine::Json* adType = engine::FindMember(*json, "AdType");
  // The range test has to precede the cast to the enum: 3,000,000,000 does not fit an int, so the
  // type stays Undefined.
  if (adType && adType->is_number_integer() && std::in_range<int>(adType->get<std::int64_t>())) {
    record.AdType = static_cast<AdType>(adType->get<std::int64_t>());
  }
  if (const engine::Json* adUnitId = engine::FindMember(*json, "PlacementId"); adUnitId && adUnitId->is_string()) {
    record.PlacementId = adUnitId->get<std::string>();
  }
  if (const engine::Json* timestamp = engine::FindMember(*json, "Timestamp"); timestamp && timestamp->is_string()) {
    record.Timestamp = engine::DateTime::ParseIso(timestamp->get<std::string>()).value_or(engine::DateTime());
  }
  return record;
}

void Remove() {
  platform::GetPreferences().DeleteKey(kKey);
  // Without the flush, a kill soon afterwards could bring the record back and have it reported
  // again.
  platform::GetPreferences().Flush();
}

std::optional<AnalyticsData> Read() {
  // Separates the normal case of no record from unreadable text, which is logged below.
  if (!platform::GetPreferences().HasKey(kKey)) return std::nullopt;
  std::optional<AnalyticsData> record = Parse(platform::GetPreferences().GetString(kKey));
  if (!record) {
    engine::Log::Error(
        "The record of the last open ad, the preference {} in the preferences, cannot be read: it is dropped.", kKey);
    Remove();
  }
  return record;
}

}  // namespace

void StoreAppKilledDuringAdData(AdType adType, const std::string& adUnitId) {
  // The ad type is stored as its number, so renumbering the enum would change the meaning of
  // records already on a device.
  const engine::Json record = {{"AdType", static_cast<int>(adType)},
                               {"PlacementId", adUnitId},
                               {"WasClicked", false},
                               {"Timestamp", engine::Calendar::Now().ToIso()}};
  platform::GetPreferences().SetString(kKey, engine::DumpJson(record));
  // The process may be killed at any moment while the ad is open, so the record cannot wait for a
  // later save.
  platform::GetPreferences().Flush();
}

void ClearAppKilledDuringAdData(const std::string& adUnitId) {
  if (const auto record = Read(); record && record->PlacementId == adUnitId) Remove();
}

std::optional<AnalyticsData> GetAndClearAppKilledDuringAdData() {
  std::optional<AnalyticsData> record = Read();
  if (record) Remove();
  return record;
}

}  // namespace sdk::ads
