/*
 * Holds the banner style as one value that loads read whole through Value, and raises
 * PropertyChanged with the property's name when a setter really changes it.
 */
#pragma once

#include <string_view>
#include <utility>

#include "engine/core/event.h"
#include "sdk/ads/contracts/adverts.h"

namespace sdk::ads {

class BannerStyle final : public IBannerStyle {
 public:
  explicit BannerStyle(IReadOnlyBannerStyle style) : value(style) {}

  const IReadOnlyBannerStyle& Value() const { return value; }

  BannerPosition Position() const override { return value.Position; }
  void SetPosition(BannerPosition position) override {
    // The new value is stored before the event, so a subscriber that reads Value sees it. Setting
    // Top over Top raises nothing.
    if (std::exchange(value.Position, position) != position) PropertyChanged.Raise("Position");
  }

  engine::Color BackgroundColor() const override { return value.BackgroundColor; }
  void SetBackgroundColor(engine::Color color) override {
    if (std::exchange(value.BackgroundColor, color) != color) PropertyChanged.Raise("BackgroundColor");
  }

  engine::Event<std::string_view> PropertyChanged;

 private:
  IReadOnlyBannerStyle value;
};

}  // namespace sdk::ads
