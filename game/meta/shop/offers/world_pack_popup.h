#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "game/meta/shop/offers/world_pack_card.h"

namespace game {

/// A value written as the store writes a price: with the currency, the decimals and the decimal mark of
/// `priceString`, as in "$6.00" for 6 after "$4.00" or "6,00 €" after "4,00 €". Without a number in `priceString`,
/// the value alone.
std::string InStorePriceFormat(std::string_view priceString, float value);

/// Offers a world's pack in place of the menu, in front of its 3D stage.
class WorldPackPopup final : public WorldPackCard {
 public:
  static void Describe(engine::Type<WorldPackPopup>& type);

  /// False when there is nothing to offer.
  bool Open(int worldNumber);
  void Close();
  void OnClick_Buy();
  void OnClick_Close();

 private:
  /// Crossed out.
  engine::Ref<engine::ui::Text> beforePrice;

  engine::Instant openedMenuDateTime;
};

}  // namespace game
