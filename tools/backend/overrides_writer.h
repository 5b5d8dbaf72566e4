#pragma once

#include <string>

#include "sdk/liveops/segments/segment_configs.h"

namespace backend {

/// The bytes of the overrides file that says `configs`.
std::string WriteOverrides(const sdk::liveops::SegmentConfigs& configs);

}  // namespace backend
