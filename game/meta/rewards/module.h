#pragma once

namespace game {

void RegisterRewardTypes();

}  // namespace game
