#pragma once

namespace game {

void RegisterPackageTypes();

}  // namespace game
