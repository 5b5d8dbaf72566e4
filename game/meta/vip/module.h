#pragma once

namespace game {

void RegisterVIPTypes();

}  // namespace game
