#pragma once

namespace game {

void RegisterBoosterTypes();

}  // namespace game
