#pragma once

#include "game/shell/offers/countdown_dial.h"
#include "game/shell/offers/run_offer_popup.h"

namespace game {

/// Offers more damage, fire rate and ammunition to a player who comes back to a run after half an hour or more.
/// It opens by itself, once the board is restored.
class ComebackBoostRVPopup final : public RunOfferPopup {
 public:
  static void Describe(engine::Type<ComebackBoostRVPopup>& type);

  ComebackBoostRVPopup() : RunOfferPopup("COMEBACK_BOOST") {}

  static bool CannotOpenPopup();
  void OpenPopup();

 private:
  void OnStart() override;

  void GiveReward() override { StartComebackBonus(); }
  void StartComebackBonus();
  engine::Routine BuffDuration();
  void SetBoosted(bool boosted);

  engine::Ref<engine::Object> buffIndicator;
  CountdownDial dial;
  /// Real seconds of unpaused play.
  float buffDuration = 120;
};

}  // namespace game
