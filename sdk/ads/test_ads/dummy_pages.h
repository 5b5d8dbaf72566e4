#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "sdk/ads/contracts/ad_types.h"

namespace engine::ui {
class Button;
class Image;
class Rectangle;
class TextField;
}  // namespace engine::ui

namespace sdk::ads {

/// A page over the game, which the tester closes or makes fail. It raises one of its two events and destroys itself.
class DummyFullScreenAd : public engine::Component {
 public:
  static void Describe(engine::Type<DummyFullScreenAd>& type);

  const IAdInfo& AdInfo() const { return adInfo; }
  void SetAdInfo(const IAdInfo& info);

  engine::Event<> Closed;
  engine::Event<> FailedToShow;

 protected:
  void OnCreate() override;
  void OnClose() { End(Closed); }

 private:
  void OnFailToShowButtonClicked() { End(FailedToShow); }
  void End(const engine::Event<>& outcome);

  engine::Ref<engine::ui::TextField> placementNameField;
  engine::Ref<engine::ui::TextField> adUnitIdField;
  engine::Ref<engine::ui::Button> closeButton;
  engine::Ref<engine::ui::Button> failToShowButton;
  IAdInfo adInfo;
};

class DummyInterstitialAd final : public DummyFullScreenAd {
 public:
  static constexpr char kTemplate[] = "PelkoDummyAds/InterstitialAd";
};

class DummyRewardedAd final : public DummyFullScreenAd {
 public:
  static constexpr char kTemplate[] = "PelkoDummyAds/RewardedAd";
  static void Describe(engine::Type<DummyRewardedAd>& type);

  /// Set before `Closed` is raised, if the tester has granted one.
  const std::optional<IAdReward>& Reward() const { return reward; }

 private:
  void OnCreate() override;
  void OnGrantRewardButtonClicked();

  engine::Ref<engine::ui::TextField> rewardNameField;
  engine::Ref<engine::ui::TextField> amountField;
  engine::Ref<engine::ui::Button> grantRewardButton;
  std::optional<IAdReward> reward;
};

/// A banner at the top or the bottom of the safe area, whose background reaches the edge of the screen.
class DummyBannerAd final : public engine::Component {
 public:
  static constexpr char kTemplate[] = "PelkoDummyAds/BannerAd";
  static void Describe(engine::Type<DummyBannerAd>& type);

  /// Throws `std::out_of_range` for a position that is neither.
  void SetBannerStyle(const IReadOnlyBannerStyle& bannerStyle);
  /// Screen pixels from the bottom left.
  engine::Rect GetBannerRect() const;

  engine::Event<> BannerClicked;

 private:
  void OnCreate() override;

  engine::Ref<engine::ui::Rectangle> container;
  engine::Ref<engine::ui::Image> background;
  engine::Ref<engine::ui::Button> banner;
  float height = 170;
  std::optional<IReadOnlyBannerStyle> style;
};

}  // namespace sdk::ads
