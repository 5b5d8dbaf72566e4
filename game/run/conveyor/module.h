#pragma once

namespace game {

void RegisterConveyorTypes();

}  // namespace game
