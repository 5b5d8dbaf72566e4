#pragma once

namespace game {

void RegisterSaveTypes();

}  // namespace game
