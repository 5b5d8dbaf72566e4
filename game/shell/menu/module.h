#pragma once

namespace game {

void RegisterMenuTypes();

}  // namespace game
