/*
 * Registers the booster components and the booster definition with the engine, each under a string
 * name.
 */
#include "game/run/boosters/module.h"

#include "game/run/boosters/booster_in_game_slot.h"
#include "game/run/boosters/booster_inventory_button.h"
#include "game/run/boosters/booster_inventory_slot.h"
#include "game/run/boosters/booster_manager.h"
#include "game/run/boosters/booster_recap_popup.h"
#include "game/run/boosters/booster_screen.h"
#include "game/run/boosters/booster_so.h"

namespace game {

// The strings are independent of the C++ names: renaming a class doesn't change the name it is
// registered under, so both have to be changed together if they are to stay equal.
void RegisterBoosterTypes() {
  engine::RegisterType<BoosterInGameSlot>("BoosterInGameSlot");
  engine::RegisterType<BoosterInventoryButton>("BoosterInventoryButton");
  engine::RegisterType<BoosterInventorySlot>("BoosterInventorySlot");
  engine::RegisterType<BoosterManager>("BoosterManager");
  engine::RegisterType<BoosterRecap>("BoosterRecap");
  engine::RegisterType<BoosterRecapPopup>("BoosterRecapPopup");
  engine::RegisterType<BoosterScreen>("BoosterScreen");
  engine::RegisterType<BoosterSO>("BoosterSO");
}

}  // namespace game
