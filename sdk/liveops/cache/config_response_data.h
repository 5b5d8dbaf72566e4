#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/liveops/config_group.h"
#include "sdk/liveops/segmentation_info.h"

namespace sdk::liveops {

struct LiveOpsConfigResponse;

/// One response, as the disk cache stores it and the app ships it.
struct ConfigResponseData {
  /// Throws when a group's values are not an object.
  static ConfigResponseData FromLiveOpsConfiguration(const LiveOpsConfigResponse& configuration);
  /// Nothing for the text "null". Throws for any other text that is not a stored response. Lists longer than any
  /// response holds are cut short, with a warning that names `file`.
  static std::optional<ConfigResponseData> Parse(std::string_view text, std::string_view file = {});
  std::string ToText() const;

  /// Both are absent when the response names no overrides file.
  std::optional<std::string> CdnFileUrl{};
  std::optional<std::string> CdnFileMd5Hash{};
  SegmentationInfo Segmentation{};
  /// Absent only in a damaged document. One from before there were groups reads as the one group "general".
  std::optional<std::vector<ConfigGroup>> ConfigGroups{};
};

}  // namespace sdk::liveops
