#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/math.h"

// Every provider reports the same few facts, so the records are plain values that can cross threads.

namespace sdk::ads {

/// Which ad an event is about.
struct IAdInfo {
  std::string AdUnitId;
  std::optional<std::string> PlacementName;  ///< As the game passed it; absent in full-screen load events.

  bool operator==(const IAdInfo&) const = default;
};

struct IAdReward {
  std::string Name;
  int Amount = 0;
  std::string AdPlacementName;
};

enum class BannerPosition { Top, Bottom };

struct IReadOnlyBannerStyle {
  BannerPosition Position = BannerPosition::Bottom;
  engine::Color BackgroundColor = engine::Color::Clear();
};

/// Screen pixels from the bottom left. All zeros stands for no banner.
struct AdRect {
  int x = 0, y = 0, width = 0, height = 0;

  bool operator==(const AdRect&) const = default;
};

struct AdCapResult {
  bool IsAdCapReached = false;
  int ImpressionsCap = 0;
  engine::TimeSpan CooldownDuration;
};

}  // namespace sdk::ads
