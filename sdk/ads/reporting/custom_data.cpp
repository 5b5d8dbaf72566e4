/*
 * Builds the JSON texts attached to ad impressions. Both kinds start from the same identifying
 * members, and the full-screen text adds play time, level, app version and the user properties.
 * ToJsonString is not virtual, so a call through a BannerCustomData reference yields only the
 * shared members.
 */
#include "sdk/ads/reporting/custom_data.h"

#include <nlohmann/json.hpp>

#include "engine/data/json.h"
#include "sdk/services/tracking/analytics_value.h"

namespace sdk::ads {
namespace {

engine::Json SharedMembers(const BannerCustomData& data) {
  engine::Json object = engine::Json::object();
  AddParameters(object, {{"placement", data.PlacementName},
                         {"impression_id", data.ImpressionId},
                         {"zarvoid", data.ZarvoId},
                         {"segment_bit_array", data.SegmentBitArray}});
  return object;
}

}  // namespace

std::string BannerCustomData::ToJsonString() const { return engine::DumpJson(SharedMembers(*this)); }

std::string AdCustomData::ToJsonString() const {
  engine::Json object = SharedMembers(*this);
  object["total_playtime"] = TotalPlayTime;
  object["level"] = Level;
  object["app_version"] = AppVersion;

  // Appended as text, since an object cannot hold a name twice.
  std::string text = engine::DumpJson(object);
  // Cuts the closing brace to reopen the object. The fixed members keep it from being empty, so a
  // leading comma is valid: {"level":3} grows into {"level":3,"a":"b"}.
  text.pop_back();
  for (const auto& [name, value] : _analyticsProperties) {
    text += "," + engine::DumpJson(name) + ":" + engine::DumpJson(value);
  }
  return text + "}";
}

}  // namespace sdk::ads
