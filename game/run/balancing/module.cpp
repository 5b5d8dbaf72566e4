/*
 * Registers the world loader and the chapter with the engine, each under its class name.
 */
#include "game/run/balancing/module.h"

#include "game/run/balancing/balancing_loader.h"
#include "game/run/balancing/chapter.h"

namespace game {

void RegisterBalancingTypes() {
  engine::RegisterType<BalancingLoader>("BalancingLoader");
  engine::RegisterType<Chapter>("Chapter");
}

}  // namespace game
