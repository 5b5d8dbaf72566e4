#pragma once

namespace game {

void RegisterNotificationTypes();

}  // namespace game
