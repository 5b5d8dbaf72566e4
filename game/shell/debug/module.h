#pragma once

namespace game {

void RegisterDebugTypes();

}  // namespace game
