/*
 * Registers the expedition element, manager and reward popup with the engine, each under a name
 * that is spelled like its class.
 */
#include "game/meta/expeditions/module.h"

#include "game/meta/expeditions/expedition_element.h"
#include "game/meta/expeditions/expedition_manager.h"
#include "game/meta/expeditions/expedition_reward_popup.h"

namespace game {

void RegisterExpeditionTypes() {
  engine::RegisterType<ExpeditionElement>("ExpeditionElement");
  engine::RegisterType<ExpeditionManager>("ExpeditionManager");
  engine::RegisterType<ExpeditionRewardPopup>("ExpeditionRewardPopup");
}

}  // namespace game
