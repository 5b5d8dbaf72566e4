#include "sdk/ads/reporting/app_killed_record.h"

#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/data/json.h"
#include "platform/preferences.h"

namespace sdk::ads {
namespace {

constexpr char kKey[] = "zar.uvevarozid.analytics.app_killed_key";

std::optional<AnalyticsData> Parse(const std::string& text) {
  const engine::Json json = engine::ParseJson(text).value_or(engine::Json());
  const engine::Json* adType = engine::FindMember(json, "AdType");
  const engine::Json* adUnitId = engine::FindMember(json, "PlacementId");
  const engine::Json* timestamp = engine::FindMember(json, "Timestamp");
  if (!adType || !adType->is_number_integer() || !adUnitId || !adUnitId->is_string()) return std::nullopt;
  // Only the ad types that the SDK has.
  const std::int64_t type = adType->get<std::int64_t>();
  if (type < static_cast<int>(AdType::Undefined) || type > static_cast<int>(AdType::Banner)) return std::nullopt;
  if (!timestamp || !timestamp->is_string()) return std::nullopt;
  const auto openedAt = engine::DateTime::ParseIso(timestamp->get<std::string>());
  if (!openedAt) return std::nullopt;
  return AnalyticsData{static_cast<AdType>(type), adUnitId->get<std::string>(), *openedAt};
}

void Remove() {
  platform::GetPreferences().DeleteKey(kKey);
  platform::GetPreferences().Flush();
}

std::optional<AnalyticsData> Read() {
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
  const engine::Json record = {{"AdType", static_cast<int>(adType)},
                               {"PlacementId", adUnitId},
                               {"WasClicked", false},
                               {"Timestamp", engine::Clock::UtcNow().ToIso() + "Z"}};
  platform::GetPreferences().SetString(kKey, engine::DumpJson(record));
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
