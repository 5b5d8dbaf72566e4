/*
 * Registers the VIP components with the engine by name; VIPFeatureButton has no header of its own
 * and comes with the popup's.
 */
#include "game/meta/vip/module.h"

#include "game/meta/vip/vip_daily_recap_popup.h"
#include "game/meta/vip/vip_manager.h"
#include "game/meta/vip/vip_popup.h"

namespace game {

void RegisterVIPTypes() {
  engine::RegisterType<VIPDailyRecapPopup>("VIPDailyRecapPopup");
  engine::RegisterType<VIPFeatureButton>("VIPFeatureButton");
  engine::RegisterType<VIPManager>("VIPManager");
  engine::RegisterType<VIPPopup>("VIPPopup");
}

}  // namespace game
