#pragma once

namespace game {

void RegisterCombatTypes();

}  // namespace game
