#pragma once

namespace game {

void RegisterAdPlacementTypes();

}  // namespace game
