#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

class ShopButtonBuyGems;
class ShopButtonBuyTickets;
class ShopButtonRunBonus;
class ShopScreen;

/// Connects the shop to the store's notices. It is active from the scene's load, while the shop itself is hidden.
class ShopScreenManager final : public engine::Component {
 public:
  static void Describe(engine::Type<ShopScreenManager>& type);

  const std::vector<engine::Ref<ShopButtonRunBonus>>& RunBonusesButtons() const { return runBonusesButtons; }

 private:
  void OnCreate() override;

  engine::Ref<ShopScreen> shopScreen;
  std::vector<engine::Ref<ShopButtonBuyGems>> hardCurrencuButtons;
  std::vector<engine::Ref<ShopButtonBuyTickets>> ticketPacksButtons;
  std::vector<engine::Ref<ShopButtonRunBonus>> runBonusesButtons;
};

}  // namespace game
