#pragma once

namespace game {

void RegisterMissionTypes();

}  // namespace game
