/*
 * Describes the currency types and runs a button that charges a balance. Setting the currency or
 * the cost, or a change of the balance, leads to Refresh, which redraws the button and announces
 * whether it can be used.
 */
#include "game/meta/packages/wallet.h"

#include "engine/render/assets/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text/text.h"

namespace game {

void CurrencyData::Describe(engine::Type<CurrencyData>& type) {
  type.Base<sdk::IntScriptableData>();
  type.Field("label", &CurrencyData::label);
  type.Field("icon", &CurrencyData::icon);
}

void UISendToWallet::Describe(engine::Type<UISendToWallet>& type) {
  type.Field("startPosition", &UISendToWallet::startPosition);
}

void UIUseCurrencyButton::Describe(engine::Type<UIUseCurrencyButton>& type) {
  type.Field("Button", &UIUseCurrencyButton::Button).Default(".");
  type.Field("currencyIcon", &UIUseCurrencyButton::currencyIcon);
  type.Field("currencyAmount", &UIUseCurrencyButton::currencyAmount);
  type.Field("onUsed", &UIUseCurrencyButton::onUsed);
  type.Operation("OnClick", &UIUseCurrencyButton::OnClick);
}

// The old currency is unsubscribed first, or its changes would go on refreshing this button. Null
// is accepted: it disables the button and removes the icon.
void UIUseCurrencyButton::SetCurrencyData(CurrencyData* value) {
  if (currencyData) currencyData->OnValueChange().Unsubscribe(this);
  currencyData = value;
  if (currencyData) currencyData->OnValueChange().Subscribe(this, &UIUseCurrencyButton::Refresh);
  Refresh();
}

void UIUseCurrencyButton::SetCost(int value) {
  cost = value;
  Refresh();
}

// Checks again, since it can be called without the button. A balance of 30 and a cost of 20 leave
// 10, and the next call does nothing.
void UIUseCurrencyButton::OnClick() {
  if (!CanBeUsed()) return;
  currencyData->Add(-cost);
  onUsed.Raise();
}

void UIUseCurrencyButton::Refresh() {
  Button->SetInteractable(CanBeUsed());
  currencyIcon->SetSprite(currencyData ? currencyData->icon.Get() : nullptr);
  currencyAmount->SetText(std::to_string(cost));
  // Raised on each refresh, even when the answer is unchanged.
  UsabilityChanged.Raise(CanBeUsed());
}

}  // namespace game
