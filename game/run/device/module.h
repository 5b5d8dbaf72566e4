#pragma once

namespace game {

void RegisterDeviceTypes();

}  // namespace game
