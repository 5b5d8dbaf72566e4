#pragma once

namespace game {

void RegisterBalancingTypes();

}  // namespace game
