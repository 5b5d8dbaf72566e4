/*
 * Runs the VIP offer as a carousel of five panels, whose dots, arrow and feature buttons follow
 * the focused one. OnUpdate derives the panel from the scrollbar and hands it to SetNewIndexFocus,
 * which calls OpenFeaturePannel to redraw the markers and raise onFeaturePannelOpen.
 * OpenFeaturePannel can in turn call SetNewIndexFocus when it is asked to snap; the false passed
 * on the way back keeps the two from calling each other endlessly.
 */
#include "game/meta/vip/vip_popup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/scene/input.h"
#include "engine/ui/controls/scroll_list.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/game_references.h"
#include "game/meta/shop/offers/pack_3d_preview.h"
#include "game/meta/shop/purchase_manager.h"
#include "game/shell/analytics/menu_visit.h"

namespace game {
namespace {

constexpr int kLastPanel = 4;
constexpr float kArrowReach = 290;
constexpr float kArrowHeight = 5.2f;
/// The carousel settles once its speed is below this many times the length of a frame.
constexpr float kSettleSpeed = 9;
/// The share of the way to its panel that it covers in a second.
constexpr float kSettleRate = 12;

/// Where the carousel rests on a panel, from 0 to 1.
float StopOf(int panel) { return engine::Clamp01(static_cast<float>(panel) / kLastPanel); }

// Picks the nearest stop: 0.6 gives 2.4 and so panel 2, 0.7 gives 2.8 and so panel 3. Positions
// outside 0 to 1 count as the nearest end.
int PanelAt(float position) { return static_cast<int>(std::nearbyint(engine::Clamp01(position) * kLastPanel)); }

}  // namespace

void VIPPopup::Describe(engine::Type<VIPPopup>& type) {
  type.Field("dots", &VIPPopup::dots);
  type.Field("dotFilled", &VIPPopup::dotFilled);
  type.Field("dotEmpty", &VIPPopup::dotEmpty);
  type.Field("arrow", &VIPPopup::arrow);
  type.Field("scrollbar", &VIPPopup::scrollbar);
  type.Field("weeklyPrice", &VIPPopup::weeklyPrice);
  type.Field("monthlyPrice", &VIPPopup::monthlyPrice);
  type.Operation("Open", &VIPPopup::Open);
  type.Operation("Close", &VIPPopup::Close);
  type.Operation("OnClick_BuyWeekly", &VIPPopup::OnClick_BuyWeekly);
  type.Operation("OnClick_BuyMonthly", &VIPPopup::OnClick_BuyMonthly);
}

void VIPPopup::Open() {
  // The shared preview is switched to its VIP setup before the popup shows, and Close has to
  // switch it back.
  References().WorldPack3DPreview->SetVIPSetup(true);
  GetObject().SetActive(true);
  TrackMenuOpened("VIPPopup");
}

void VIPPopup::Close() {
  References().WorldPack3DPreview->SetVIPSetup(false);
  GetObject().SetActive(false);
}

void VIPPopup::SetWeeklyPrice(std::string_view price) { weeklyPrice->SetText(price); }

void VIPPopup::SetMonthlyPrice(std::string_view price) { monthlyPrice->SetText(price); }

void VIPPopup::OnClick_BuyWeekly() {
  PurchaseManager::Instance()->InitiatePurchase(PurchaseManager::VipSubscriptionWeekly, "Shop");
}

void VIPPopup::OnClick_BuyMonthly() {
  PurchaseManager::Instance()->InitiatePurchase(PurchaseManager::VipSubscriptionMonthly, "Shop");
}

void VIPPopup::OpenFeaturePannel(int index, bool snapViewToPannel) {
  for (int dot = 0; dot < std::ssize(dots); ++dot) dots[dot]->SetSprite(dot == index ? dotFilled : dotEmpty);
  // Panel 0 puts the arrow at -290, panel 1 at -145 and panel 2 at 0.
  arrow->SetAnchoredPosition({engine::Lerp(-kArrowReach, kArrowReach, StopOf(index)), kArrowHeight});
  if (snapViewToPannel) {
    SetNewIndexFocus(index);
    // Uses IndexFocus and not index, because SetNewIndexFocus has clamped it.
    scrollbar->SetNormalizedPosition(StopOf(IndexFocus));
  }
  onFeaturePannelOpen.Raise(index);
}

void VIPPopup::SetNewIndexFocus(int index) {
  // OnUpdate calls this frame after frame; without this test listeners would be notified each time
  // though nothing changed.
  if (index == IndexFocus) return;
  IndexFocus = std::clamp(index, 0, kLastPanel);
  OpenFeaturePannel(IndexFocus, false);
}

void VIPPopup::OnUpdate() {
  const float seconds = engine::Clock::UnscaledDeltaTime();
  // A frame without duration is skipped, as the speed below is divided by it.
  if (seconds <= 0) return;
  const float position = scrollbar->NormalizedPosition();
  if (engine::Input::IsPointerDown()) {
    // While the pointer is down the markers follow the scrollbar, but its position is left to the
    // player.
    SetNewIndexFocus(PanelAt(position));
  } else if (std::abs(scrollSpeed) < kSettleSpeed * seconds) {
    SetNewIndexFocus(PanelAt(position));
    // At 60 frames a second this covers 12 / 60 = 0.2 of the remaining way: from 0.30 towards the
    // stop at 0.25 it moves to 0.29. The clamp keeps a long frame from overshooting the stop.
    scrollbar->SetNormalizedPosition(
        engine::Lerp(position, StopOf(IndexFocus), engine::Clamp01(kSettleRate * seconds)));
  }
  // The position is read again because the step above may have moved it, so that movement counts
  // in the speed too.
  scrollSpeed = (scrollbar->NormalizedPosition() - scrollBarValueLastFrame) / seconds;
  scrollBarValueLastFrame = scrollbar->NormalizedPosition();
}

void VIPFeatureButton::Describe(engine::Type<VIPFeatureButton>& type) {
  type.Field("VIPPopup", &VIPFeatureButton::VIPPopup).Default("*");
  type.Field("featurePannelIndex", &VIPFeatureButton::featurePannelIndex);
  type.Field("backgroundUnselected", &VIPFeatureButton::backgroundUnselected);
  type.Field("backgroundSelected", &VIPFeatureButton::backgroundSelected);
  type.Operation("OnClick_OpenPannel", &VIPFeatureButton::OnClick_OpenPannel);
}

void VIPFeatureButton::OnCreate() {
  // The button takes its look from the event and not from its own click, so it also changes when
  // the player scrolls.
  VIPPopup->onFeaturePannelOpen.Subscribe(this, &VIPFeatureButton::SetSelectionState);
}

void VIPFeatureButton::SetSelectionState(int openedPannelIndex) {
  backgroundSelected->SetActive(openedPannelIndex == featurePannelIndex);
  backgroundUnselected->SetActive(openedPannelIndex != featurePannelIndex);
}

}  // namespace game
