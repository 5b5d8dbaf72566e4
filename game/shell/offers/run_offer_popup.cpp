/*
 * Holds the flow shared by the run's offer popups. Show connects the ticket button to the derived
 * class's GiveReward, hides the wave countdown and pauses the run; ClosePopup undoes the last two,
 * with or without a reward.
 */
#include "game/shell/offers/run_offer_popup.h"

#include "engine/scene/object.h"
#include "game/game_references.h"
#include "game/run/combat/waves/enemy_generator.h"
#include "game/run/flow/speed_manager.h"
#include "game/shell/ads/rv_ticket_button.h"
#include "sdk/services/tracking/analytics.h"

namespace game {

void RunOfferPopup::Describe(engine::Type<RunOfferPopup>& type) {
  type.Field("ticketButton", &RunOfferPopup::ticketButton);
  type.Field("popupParent", &RunOfferPopup::popupParent).Default(".");
  type.Operation("OnClick_ClosePopup", &RunOfferPopup::OnClick_ClosePopup);
}

void RunOfferPopup::Show() {
  // Connected at each Show, so a derived class can override OnStart without calling anything here.
  ticketButton->Initialize(PlacementName, [this] {
    // Given before closing, so the reward is applied while this popup's pause still holds.
    GiveReward();
    ClosePopup();
  });
  References().enemyGenerator->SetWaveCountdownVisibility(false);
  References().speedManager->PauseFor(this);
  popupParent->SetActive(true);
  sdk::Analytics::RewardedAdSuggested(PlacementName);
}

void RunOfferPopup::ClosePopup() {
  References().enemyGenerator->SetWaveCountdownVisibility(true);
  References().speedManager->UnPauseFor(this);
  popupParent->SetActive(false);
}

}  // namespace game
