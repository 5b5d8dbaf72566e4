/*
 * Runs the pages that stand in for real ads. A full-screen page waits for a button, then destroys
 * itself and raises the event for that outcome, to which its provider listens. A rewarded page
 * also stores the reward that was typed in before it closes. The banner works out its own layout
 * from the safe area and repeats that when its container changes size.
 */
#include "sdk/ads/test_ads/dummy_pages.h"

#include <stdexcept>

#include "engine/scene/object.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/graphics/image.h"

namespace sdk::ads {

void DummyFullScreenAd::Describe(engine::Type<DummyFullScreenAd>& type) {
  type.Field("placementNameField", &DummyFullScreenAd::placementNameField).Default("placement-name-field");
  type.Field("adUnitIdField", &DummyFullScreenAd::adUnitIdField).Default("ad-unit-id-field");
  type.Field("closeButton", &DummyFullScreenAd::closeButton).Default("close-button");
  type.Field("failToShowButton", &DummyFullScreenAd::failToShowButton).Default("fail-to-show-button");
}

void DummyFullScreenAd::OnCreate() {
  closeButton->onClick.Subscribe(this, &DummyFullScreenAd::OnClose);
  failToShowButton->onClick.Subscribe(this, &DummyFullScreenAd::OnFailToShowButtonClicked);
}

void DummyFullScreenAd::SetAdInfo(const IAdInfo& info) {
  adInfo = info;
  placementNameField->SetText(info.PlacementName.value_or(""));
  adUnitIdField->SetText(info.AdUnitId);
}

// The check lets only the first outcome through: a second click on a page that is already going
// raises nothing. `outcome` is a member of this page, so the code relies on the page outliving the
// Destroy() call until the event has been raised.
void DummyFullScreenAd::End(const engine::Event<>& outcome) {
  if (GetObject().IsBeingDestroyed()) return;
  GetObject().Destroy();
  outcome.Raise();
}

void DummyRewardedAd::Describe(engine::Type<DummyRewardedAd>& type) {
  type.Base<DummyFullScreenAd>();
  type.Field("rewardNameField", &DummyRewardedAd::rewardNameField).Default("reward-name-field");
  type.Field("amountField", &DummyRewardedAd::amountField).Default("amount-field");
  type.Field("grantRewardButton", &DummyRewardedAd::grantRewardButton).Default("grant-reward-button");
}

void DummyRewardedAd::OnCreate() {
  // The base subscribes the close and fail buttons, which would do nothing without this call.
  DummyFullScreenAd::OnCreate();
  grantRewardButton->onClick.Subscribe(this, &DummyRewardedAd::OnGrantRewardButtonClicked);
}

void DummyRewardedAd::OnGrantRewardButtonClicked() {
  // Must be set before OnClose(), because the listeners to Closed read Reward() while the event is
  // raised.
  reward = {rewardNameField->GetText(), amountField->IntValue(), AdInfo().PlacementName.value_or("")};
  OnClose();
}

void DummyBannerAd::Describe(engine::Type<DummyBannerAd>& type) {
  type.Field("container", &DummyBannerAd::container).Default("banner-container");
  type.Field("background", &DummyBannerAd::background).Default("banner-background");
  type.Field("banner", &DummyBannerAd::banner).Default("banner");
  type.Field("height", &DummyBannerAd::height);
}

void DummyBannerAd::OnCreate() {
  banner->onClick.Subscribe(this, [this] { BannerClicked.Raise(); });
  container->onResized.Subscribe(this, [this] {
    // A resize can come before the first style, when there is nothing to lay out yet.
    if (style) SetBannerStyle(*style);
  });
}

void DummyBannerAd::SetBannerStyle(const IReadOnlyBannerStyle& bannerStyle) {
  const bool isTop = bannerStyle.Position == BannerPosition::Top;
  // Checked before the style is stored, so a bad position leaves the earlier style in place.
  if (!isTop && bannerStyle.Position != BannerPosition::Bottom) throw std::out_of_range("Unknown banner position.");
  style = bannerStyle;

  const float scale = engine::ui::Canvas::ScaleFactor();
  // The safe area is in screen pixels and the layout in canvas units, hence the division. `low`
  // holds the left and bottom insets, `high` the right and top ones.
  const engine::Vec2 low = engine::Screen::SafeArea().Min() / scale;
  const engine::Vec2 high = (engine::Screen::Size() - engine::Screen::SafeArea().Max()) / scale;
  const engine::ui::Insets padding{low.x, isTop ? high.y : 0, high.x, isTop ? 0 : low.y};
  const float edge = isTop ? 1 : 0;
  background->GetRect().SetAnchors({{0, edge}, {1, edge}});
  // Only the inset on the banner's own side is added. With a scale of 2, a screen 2000 pixels high
  // and a safe area from y 60 to 1900, a height of 170 becomes 220 at the top (100 / 2 more) and
  // 200 at the bottom (60 / 2 more).
  background->GetRect().SetHeight(height + padding.top + padding.bottom);
  background->SetColor(bannerStyle.BackgroundColor);
  banner->GetRect().SetMargin(padding);
}

engine::Rect DummyBannerAd::GetBannerRect() const { return banner->GetRect().ScreenRect(); }

}  // namespace sdk::ads
