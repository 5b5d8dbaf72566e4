#pragma once

#include <functional>
#include <string>

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/meta/packages/wallet.h"

namespace game {

/// Shows a currency's balance, and flies rewards into it.
class UIWalletCurrency final : public engine::Component {
 public:
  static void Describe(engine::Type<UIWalletCurrency>& type);

  /// Credits the currency now, and calls `onOver` after the flight: at once, with an error, when no wallet shows it.
  static void Send(CurrencyData& currency, int amount, engine::Vec3 from, std::function<void()> onOver);

 private:
  void OnEnable() override;
  void Refresh() { amountText->SetText(std::to_string(currency->Value())); }

  engine::Ref<CurrencyData> currency;
  engine::Ref<engine::ui::Text> amountText;
  /// Hidden between flights.
  engine::Ref<engine::Object> flyingIcon;
};

/// The packages' button for a rewarded video, which spends a ticket instead while there is one.
class UIRewardVideoButton final : public engine::Component {
 public:
  static void Describe(engine::Type<UIRewardVideoButton>& type);

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnClick();
  void OnRewarded();
  void OnAdEnded() { isWaiting = false; }
  bool HasTicket() const { return tickets && tickets->Value() > 0; }

  static std::string& currentPlacement();
  std::string placement;
  engine::Event<> onRewardedVideoAdRewardedCallback;
  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::Object> videoMode;
  engine::Ref<CurrencyData> tickets;
  bool isWaiting = false;
};

}  // namespace game
