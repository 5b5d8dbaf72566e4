#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sdk::liveops {

/// Names the analytics events after which the player may belong to other segments.
struct AnalyticsEventPredicate {
  /// "*" matches any name. An absent one, from a damaged cache, matches none.
  std::optional<std::string> eventName;
  std::optional<std::string> categoryName = "*";

  bool Match(std::string_view name, std::string_view category) const {
    return (eventName == "*" || eventName == name) && (categoryName == "*" || categoryName == category);
  }

  bool operator==(const AnalyticsEventPredicate&) const = default;
};

/// Where the last response placed the player.
struct SegmentationInfo {
  std::vector<std::string> VariantIds{};
  std::vector<std::string> SegmentNames{};
  std::string SegmentBitArray{};  ///< One bit a segment, as base64url text.
  std::vector<std::string> TestSegmentNames{};
  std::string TestSegmentBitArray{};
  std::vector<AnalyticsEventPredicate> SegmentationEventPredicates{};

  bool operator==(const SegmentationInfo&) const = default;
};

}  // namespace sdk::liveops
