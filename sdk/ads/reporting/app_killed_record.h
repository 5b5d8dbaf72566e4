#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "sdk/services/enumerations.h"

// One preference says which full-screen ad is open. If it is still there at a start, the app was killed meanwhile.
// Each change is on the disk when the call returns. A record that is no JSON object is logged and deleted.

namespace sdk::ads {

struct AnalyticsData {
  sdk::AdType AdType = sdk::AdType::Undefined;
  std::string PlacementId;     ///< The ad unit id.
  engine::DateTime Timestamp;  ///< Universal time.
};

void StoreAppKilledDuringAdData(AdType adType, const std::string& adUnitId);
/// The record of another ad unit stays.
void ClearAppKilledDuringAdData(const std::string& adUnitId);
std::optional<AnalyticsData> GetAndClearAppKilledDuringAdData();

}  // namespace sdk::ads
