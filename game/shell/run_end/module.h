#pragma once

namespace game {

void RegisterRunEndTypes();

}  // namespace game
