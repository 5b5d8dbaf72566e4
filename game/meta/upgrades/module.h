#pragma once

namespace game {

void RegisterUpgradeTypes();

}  // namespace game
