/*
 * Registers the conveyor's component types with the engine, each under a text name equal to its
 * class name.
 */
#include "game/run/conveyor/module.h"

#include "game/run/conveyor/bullet_generator.h"
#include "game/run/conveyor/conveyor_belt.h"
#include "game/run/conveyor/stacker.h"

namespace game {

void RegisterConveyorTypes() {
  engine::RegisterType<BulletGenerator>("BulletGenerator");
  engine::RegisterType<ConveyorBelt>("ConveyorBelt");
  engine::RegisterType<Stacker>("Stacker");
}

}  // namespace game
