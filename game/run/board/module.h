#pragma once

namespace game {

void RegisterBoardTypes();

}  // namespace game
