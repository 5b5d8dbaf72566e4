#pragma once

#include <array>
#include <string>

#include "engine/scene/asset.h"

namespace game {

/// The token prices of one upgrade track.
class UpgradePriceSO final : public engine::Asset {
 public:
  static void Describe(engine::Type<UpgradePriceSO>& type);

  /// Fills `Price` from `PriceListToParse`, as far as both go. A piece that is no whole number gives 0.
  void ParsePrices();

  /// The prices as a table writes them, separated by single spaces.
  std::string PriceListToParse;
  /// Entry k buys level k. The last is what a finished track is compared with, so nobody must be able to afford it.
  std::array<int, 62> Price{};

 private:
  void OnLoad() override { ParsePrices(); }
};

/// One price table: what each of the three tracks costs, for every turret.
class UpgradePricesConfig final : public engine::Asset {
 public:
  static void Describe(engine::Type<UpgradePricesConfig>& type);

  engine::Ref<UpgradePriceSO> damagePrice;
  engine::Ref<UpgradePriceSO> fireRatePrice;
  engine::Ref<UpgradePriceSO> healthPrice;
};

}  // namespace game
