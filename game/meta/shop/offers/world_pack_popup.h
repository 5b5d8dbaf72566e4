#pragma once

#include "engine/core/date_time.h"
#include "game/meta/shop/offers/world_pack_card.h"

namespace game {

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

  engine::DateTime openedMenuDateTime;
};

}  // namespace game
