#pragma once

#include <string>
#include <vector>

#include "sdk/liveops/segmentation_info.h"

namespace sdk::liveops {

/// A user's segments as bit positions, ascending, and the user's variants.
struct UserSegmentation {
  /// Throws `InvalidDataException` for a bit array that is not base64url.
  static UserSegmentation Decode(const SegmentationInfo& info);

  std::vector<int> SegmentIdsForUser;
  std::vector<int> TestSegmentIdsForUser;
  std::vector<std::string> VariantIds;
};

}  // namespace sdk::liveops
