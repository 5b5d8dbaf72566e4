#pragma once

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "engine/core/saturating.h"
#include "engine/data/enum_info.h"
#include "engine/data/type.h"

// Every provider reports the same few facts, so the records are plain values that can cross threads.

namespace sdk::ads {

/// Which ad an event is about.
struct IAdInfo {
  std::string AdUnitId;
  std::optional<std::string> PlacementName{};  ///< As the game passed it; absent in full-screen load events.

  bool operator==(const IAdInfo&) const = default;
};

struct IAdReward {
  std::string Name;
  int Amount = 0;
  std::string AdPlacementName;

  bool operator==(const IAdReward&) const = default;
};

enum class BannerPosition { Top, Bottom };

inline engine::EnumInfo DescribeEnum(BannerPosition) { return {"BannerPosition", {"Top", "Bottom"}}; }

struct IReadOnlyBannerStyle {
  static void Describe(engine::Type<IReadOnlyBannerStyle>& type) {
    type.Field("Position", &IReadOnlyBannerStyle::Position);
    type.Field("BackgroundColor", &IReadOnlyBannerStyle::BackgroundColor);
  }

  BannerPosition Position = BannerPosition::Bottom;
  engine::Color BackgroundColor = engine::Color::Clear();
};

/// Screen pixels from the bottom left. All zeros stands for no banner.
struct AdRect {
  /// Halves go to the even neighbour.
  static AdRect Nearest(const engine::Rect& pixels) {
    const auto round = [](float value) { return engine::SaturatingCast<int>(std::nearbyint(value)); };
    return {round(pixels.x), round(pixels.y), round(pixels.width), round(pixels.height)};
  }

  int x = 0, y = 0, width = 0, height = 0;

  bool operator==(const AdRect&) const = default;
};

struct AdCapResult {
  bool IsAdCapReached = false;
  int ImpressionsCap = 0;
  engine::TimeSpan CooldownDuration;
};

}  // namespace sdk::ads
