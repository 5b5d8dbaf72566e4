/*
 * Pays rewards into a visible wallet and offers rewarded videos through a button. A click either
 * spends a ticket and raises the reward callback directly, or stores the button's placement and
 * asks the proxy for a video. The proxy's reward event then reaches the subscribed buttons, and
 * the stored placement decides which one answers.
 */
#include "game/meta/packages/multiplier/reward_widgets.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "sdk/core/proxy/pelko_korvel_proxy.h"

namespace game {

namespace {

// One value shared by all the buttons, as a single reward event has to be matched to the button
// that asked.
struct UIRewardVideoButtonState {
  std::string currentPlacement;
};

}  // namespace

std::string& UIRewardVideoButton::currentPlacement() {
  return engine::Global<UIRewardVideoButtonState>().currentPlacement;
}

using sdk::PelkoKorvelProxy;

void UIWalletCurrency::Describe(engine::Type<UIWalletCurrency>& type) {
  type.Field("currency", &UIWalletCurrency::currency);
  type.Field("amountText", &UIWalletCurrency::amountText);
  type.Field("flyingIcon", &UIWalletCurrency::flyingIcon);
}

void UIWalletCurrency::OnEnable() {
  currency->OnValueChange().Subscribe(this, &UIWalletCurrency::Refresh);
  Refresh();
}

void UIWalletCurrency::Send(CurrencyData& currency, int amount, engine::Vec3 from, std::function<void()> onOver) {
  constexpr float kFlightSeconds = 0.5f;
  // Credited before the flight, so the balance does not depend on the animation finishing.
  currency.Add(amount);
  for (UIWalletCurrency* wallet : engine::FindComponents<UIWalletCurrency>()) {
    if (wallet->currency != &currency) continue;
    wallet->flyingIcon->SetActive(true);
    wallet->flyingIcon->SetPosition(from);
    engine::tween::Move(wallet->flyingIcon, wallet->GetObject().Position(), kFlightSeconds)
        .Unscaled()
        .OnComplete(wallet, [wallet, onOver] {
          wallet->flyingIcon->SetActive(false);
          onOver();
        });
    // Only the first matching wallet flies its icon, so onOver runs once for the payment.
    return;
  }
  engine::Log::Error("No wallet shows the currency {}", currency.Name());
  // Still called after the error, or a caller waiting for the flight would never go on.
  onOver();
}

void UIRewardVideoButton::Describe(engine::Type<UIRewardVideoButton>& type) {
  using Self = UIRewardVideoButton;
  type.Field("placement", &Self::placement);
  type.Field("onRewardedVideoAdRewardedCallback", &Self::onRewardedVideoAdRewardedCallback);
  type.Field("button", &Self::button).Default(".");
  type.Field("videoMode", &Self::videoMode);
  type.Field("tickets", &Self::tickets).Optional();
  type.Operation("OnClick", &Self::OnClick);
}

void UIRewardVideoButton::OnEnable() {
  // A flag left from an earlier activation would keep the button disabled.
  isWaiting = false;
  PelkoKorvelProxy::Events().onRewardedVideoAdRewardedEvent().Subscribe(this, &UIRewardVideoButton::OnRewarded);
  PelkoKorvelProxy::Events().onRewardedVideoAdClosedEvent().Subscribe(this, &UIRewardVideoButton::OnAdEnded);
  PelkoKorvelProxy::Events().onRewardedVideoAdShowFailedEvent().Subscribe(this, &UIRewardVideoButton::OnAdEnded);
}

// Polled on each update, as both the tickets and the availability of a video can change between
// clicks.
void UIRewardVideoButton::OnUpdate() {
  videoMode->SetActive(!HasTicket());
  button->SetInteractable(!isWaiting && (HasTicket() || PelkoKorvelProxy::Instance().IsRewardedVideoAdAvailable({})));
}

void UIRewardVideoButton::OnClick() {
  if (HasTicket()) {
    tickets->Add(-1);
    return onRewardedVideoAdRewardedCallback.Raise();
  }
  // The flag and the placement are set before the request, so events raised during that call
  // already find them.
  isWaiting = true;
  currentPlacement() = placement;
  PelkoKorvelProxy::Instance().ShowRewardedVideoAd(placement, {});
}

void UIRewardVideoButton::OnRewarded() {
  if (!IsLive() || currentPlacement() != placement) return;
  // Cleared before the callback, so a repeated event does not reward the same request twice.
  currentPlacement().clear();
  onRewardedVideoAdRewardedCallback.Raise();
}

}  // namespace game
