#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/json.h"

// What an overrides file says. Each `engine::Json` here is an object of variables.
namespace sdk::liveops {

struct VariantSegmentConfigGroup {
  std::string VariantId;
  engine::Json Value;
};

struct SegmentConfigGroup {
  std::string Id;
  std::optional<std::string> Type{};
  /// For every member of the segment.
  engine::Json DefaultValue;
  std::vector<VariantSegmentConfigGroup> VariantValues{};
};

struct SegmentData {
  /// The segment's bit in a user's segment bits.
  int BitPosition = 0;
  std::vector<SegmentConfigGroup> ConfigGroups{};
};

struct SegmentConfigs {
  std::vector<SegmentData> RegularSegments;
  std::vector<SegmentData> TestSegments;
};

}  // namespace sdk::liveops
