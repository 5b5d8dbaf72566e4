#pragma once

namespace game {

void RegisterWidgetTypes();

}  // namespace game
