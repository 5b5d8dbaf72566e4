/*
 * Registers the offer popups and buttons with the engine under the names given here. RunOfferPopup
 * is not among them: it is abstract, and its fields reach the engine through the type.Base calls
 * of the popups derived from it.
 */
#include "game/shell/offers/module.h"

#include "game/shell/offers/better_box_rv_popup.h"
#include "game/shell/offers/comeback_boost_rv_popup.h"
#include "game/shell/offers/free_booster_rv_popup.h"
#include "game/shell/offers/revive_rv_popup.h"
#include "game/shell/offers/rewarded_object_button.h"
#include "game/shell/offers/timed_rv_button.h"

namespace game {

void RegisterOfferTypes() {
  engine::RegisterType<BetterBoxRVPopup>("BetterBoxRVPopup");
  engine::RegisterType<ComebackBoostRVPopup>("ComebackBoostRVPopup");
  engine::RegisterType<FreeBoosterRVPopup>("FreeBoosterRVPopup");
  engine::RegisterType<ReviveRVPopup>("ReviveRVPopup");
  engine::RegisterType<RewardedObjectButton>("RewardedObjectButton");
  engine::RegisterType<TimedRVButton>("TimedRVButton");
}

}  // namespace game
