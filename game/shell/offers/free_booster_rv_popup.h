#pragma once

#include "game/shell/offers/run_offer_popup.h"

namespace engine::ui {
class Image;
}  // namespace engine::ui

namespace game {

class BoosterSO;

/// Offers one booster when the player taps a slot whose stock is used up.
class FreeBoosterRVPopup final : public RunOfferPopup {
 public:
  static void Describe(engine::Type<FreeBoosterRVPopup>& type);

  FreeBoosterRVPopup() : RunOfferPopup("BOOSTER_OFFER_RV") {}

  /// Does nothing unless the offer is switched on.
  void OpenPopup(BoosterSO* booster);

 private:
  void GiveReward() override { GiveFreeBooster(); }
  void GiveFreeBooster();
  bool OffersBooster() const;

  engine::Ref<engine::ui::Image> boosterIcon;

  engine::Ref<BoosterSO> boosterSoSelected;
};

}  // namespace game
