#pragma once

namespace game {

void RegisterInventoryTypes();

}  // namespace game
