/*
 * Sells tokens and boosters for gems already owned. Each button writes its price and quantity at
 * the start and uses the same fields on a click, so what is charged is what was shown. A click
 * spends the gems first, then grants, saves, and last shows the result. If the gems cannot be
 * spent, nothing is granted or saved.
 */
#include "game/meta/shop/buttons/gem_priced_buttons.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text/text.h"
#include "game/game_references.h"
#include "game/meta/currencies/animated_currency_manager.h"
#include "game/meta/currencies/gem_manager.h"
#include "game/meta/currencies/token_manager.h"
#include "game/run/balancing/dvr.h"
#include "game/run/boosters/booster_manager.h"
#include "game/run/boosters/booster_recap_popup.h"
#include "game/run/save/save_manager.h"
#include "game/shell/analytics/studio_analytics.h"
#include "game/shell/menu/menu_ui_manager.h"

namespace game {
namespace {

std::string GemPriceText(int gems) { return fmt::format("{}<sprite=0>", gems); }

}  // namespace

void ShopButtonBuyTokens::Describe(engine::Type<ShopButtonBuyTokens>& type) {
  using Self = ShopButtonBuyTokens;
  type.Field("gemPrice", &Self::gemPrice);
  type.Field("tokenQuantity", &Self::tokenQuantity);
  type.Field("packSize", &Self::packSize);
  type.Field("tokenType", &Self::tokenType);
  type.Field("animatedCurrencyType", &Self::animatedCurrencyType);
  type.Field("animationOrigin", &Self::animationOrigin).Default("Picture");
  type.Field("textPrice", &Self::textPrice).Default("Price");
  type.Field("textQuantity", &Self::textQuantity).Default("Title");
  type.Operation("OnClick_Buy", &Self::OnClick_Buy);
}

void ShopButtonBuyTokens::OnStart() {
  // The remote numbers must be read before the texts are written, or the labels would show the old
  // values while a click charged the new ones.
  ReadRemoteOffer();
  textPrice->SetText(GemPriceText(gemPrice));
  textQuantity->SetText(engine::NumberText(tokenQuantity));
}

const RemoteVariable<std::string>& ShopButtonBuyTokens::RemoteOffer() const {
  const bool small = packSize == PackSize::Small;
  if (tokenType == Token::Damage) {
    return small ? DVR::SOFT_CURRENCY_PACK_TOKENDAMAGE_SMALL : DVR::SOFT_CURRENCY_PACK_TOKENDAMAGE_MEDIUM;
  }
  if (tokenType == Token::FireRate) {
    return small ? DVR::SOFT_CURRENCY_PACK_TOKENFIRERATE_SMALL : DVR::SOFT_CURRENCY_PACK_TOKENFIRERATE_MEDIUM;
  }
  // Reached for a token type other than Damage and FireRate.
  return small ? DVR::SOFT_CURRENCY_PACK_TOKENHEALTH_SMALL : DVR::SOFT_CURRENCY_PACK_TOKENHEALTH_MEDIUM;
}

void ShopButtonBuyTokens::ReadRemoteOffer() {
  // A price, then a quantity: the rule takes no other count.
  const std::vector<int> numbers = RemoteOffer().Numbers();
  // With any other count both fields keep the values they had, so price and quantity never come
  // from different sources. The numbers 30 and 500 give a price of 30 gems for 500 tokens.
  if (numbers.size() != 2) return;
  gemPrice = numbers[0];
  tokenQuantity = numbers[1];
}

void ShopButtonBuyTokens::OnClick_Buy() {
  // The same name labels both the gems spent and the tokens gained.
  const std::string pack = fmt::format("pack_token{}_{}", engine::EnumName(tokenType), engine::EnumName(packSize));
  if (!GemManager::Instance()->TrySpendGems(gemPrice, "purchase", pack)) return;
  TokenManager::Instance()->OnTokenChanged(tokenQuantity, sdk::ResourceFlowType::Source, "purchase", pack, tokenType);
  // Saved after both balances have changed, so the save holds the price and the tokens together.
  SaveManager::Save(true, false);
  AnimatedCurrencyManager::Instance()->StartCollectCoinAnimation(*animationOrigin, animatedCurrencyType);
}

void ShopButtonBuyBoosters::Describe(engine::Type<ShopButtonBuyBoosters>& type) {
  using Self = ShopButtonBuyBoosters;
  type.Field("gemPrice", &Self::gemPrice);
  type.Field("boosterQuantity", &Self::boosterQuantity);
  type.Field("textPrice", &Self::textPrice).Default("Price");
  type.Field("textQuantity", &Self::textQuantity).Default("Title");
  type.Operation("OnClick_Buy", &Self::OnClick_Buy);
}

void ShopButtonBuyBoosters::OnStart() {
  textPrice->SetText(GemPriceText(gemPrice));
  textQuantity->SetText(engine::NumberText(boosterQuantity));
}

void ShopButtonBuyBoosters::OnClick_Buy() {
  const std::string pack = fmt::format("pack_booster_{}", boosterQuantity);
  const bool paid = GemManager::Instance()->TrySpendGems(gemPrice, "purchase", pack);
  // Tracked before the return, so failed tries count too: 5 boosters give
  // Shop:pack_booster_5:Purchased or Shop:pack_booster_5:PurchaseFailed.
  StudioAnalytics::TrackDesignEventWithPlaytime(fmt::format("Shop:{}:{}", pack, paid ? "Purchased" : "PurchaseFailed"));
  if (!paid) return;
  // The drawn list is kept, because the popup must show the very boosters that were added.
  const std::vector<BoosterType> boosters = BoosterManager::AddRandomBoosters(boosterQuantity);
  SaveManager::Save(true, false);
  References().MenuUIManager->BoosterRecapPopup->Open(boosters);
}

}  // namespace game
