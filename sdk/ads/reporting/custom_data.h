#pragma once

#include <map>
#include <optional>
#include <string>

// What the mediation attaches to an impression, so that its revenue can be joined with the player's state.

namespace sdk::ads {

struct BannerCustomData {
  std::string ToJsonString() const;

  std::optional<std::string> PlacementName;
  std::optional<std::string> ImpressionId;
  std::string ZarvoId;
  std::string SegmentBitArray;
};

struct AdCustomData : BannerCustomData {
  /// The user properties follow the fixed members, even one that has the name of a fixed member.
  std::string ToJsonString() const;

  double TotalPlayTime = 0;
  int Level = 0;
  std::string AppVersion;
  std::map<std::string, std::string> _analyticsProperties;
};

}  // namespace sdk::ads
