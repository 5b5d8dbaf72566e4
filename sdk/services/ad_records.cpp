/*
 * Renders ads and rewards as one line of text, with enum values by name and missing ids left
 * empty.
 */
#include "sdk/services/ad_records.h"

#include <fmt/format.h>

namespace sdk {

std::string AdInfo::ToString() const {
  return fmt::format("[{} - {} - {}]", engine::EnumName(AdType), PlacementId, engine::EnumName(AdPlacementType));
}

std::string VideoAdReward::ToString() const {
  return fmt::format("{} : {} : {}", placementName, rewardName, rewardAmount);
}

}  // namespace sdk
