/*
 * Registers four ad types with the engine, each under a string equal to its class name, which must
 * be kept in step by hand.
 */
#include "game/shell/ads/module.h"

#include "game/shell/ads/ad_break.h"
#include "game/shell/ads/ads_manager.h"
#include "game/shell/ads/is_manager.h"
#include "game/shell/ads/rv_ticket_button.h"

namespace game {

void RegisterAdPlacementTypes() {
  engine::RegisterType<AdBreak>("AdBreak");
  engine::RegisterType<AdsManager>("AdsManager");
  engine::RegisterType<ISManager>("ISManager");
  engine::RegisterType<RVTicketButton>("RVTicketButton");
}

}  // namespace game
