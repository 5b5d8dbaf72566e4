#pragma once

namespace game {

void RegisterStartupTypes();

}  // namespace game
