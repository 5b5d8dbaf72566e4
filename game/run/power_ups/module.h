#pragma once

namespace game {

void RegisterPowerUpTypes();

}  // namespace game
