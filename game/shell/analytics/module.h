#pragma once

namespace game {

void RegisterStudioAnalyticsTypes();

}  // namespace game
