/*
 * Turns the text of a price list into numbers when its asset loads, and groups three such lists
 * into one table.
 */
#include "game/meta/upgrades/upgrade_prices.h"

#include <algorithm>

#include "engine/core/number_text.h"
#include "engine/core/text.h"

namespace game {

void UpgradePriceSO::Describe(engine::Type<UpgradePriceSO>& type) {
  type.Field("PriceListToParse", &UpgradePriceSO::PriceListToParse);
}

void UpgradePriceSO::ParsePrices() {
  const std::vector<std::string> pieces = engine::Split(PriceListToParse, ' ');
  // "0 5 x 9" gives 0, 5, 0 and 9. Surplus pieces are ignored, and entries beyond the text keep
  // their value, 0 at first.
  for (std::size_t level = 0; level < std::min(pieces.size(), Price.size()); ++level) {
    Price[level] = engine::ParseNumber<int>(pieces[level]).value_or(0);
  }
}

void UpgradePricesConfig::Describe(engine::Type<UpgradePricesConfig>& type) {
  type.Field("damagePrice", &UpgradePricesConfig::damagePrice);
  type.Field("fireRatePrice", &UpgradePricesConfig::fireRatePrice);
  type.Field("healthPrice", &UpgradePricesConfig::healthPrice);
}

}  // namespace game
