#pragma once

#include <vector>

#include "sdk/liveops/config_group.h"
#include "sdk/liveops/segments/segment_configs.h"
#include "sdk/liveops/segments/user_segmentation.h"

namespace sdk::liveops::ConfigResolver {

/// The groups of one user. For each variable, test segments win over regular ones, a variant over a default, and a
/// later segment over an earlier one. A group that any of the user's segments names replaces the initial group of that
/// id as a whole, and has no hash.
std::vector<ConfigGroup> ComputeConfig(const UserSegmentation& user, const SegmentConfigs& segments,
                                       const std::vector<ConfigGroup>& initialGroups);

}  // namespace sdk::liveops::ConfigResolver
