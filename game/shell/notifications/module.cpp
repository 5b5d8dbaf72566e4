/*
 * Registers the notification manager and its text asset with the engine, under the names given as
 * strings here.
 */
#include "game/shell/notifications/module.h"

#include "game/shell/notifications/local_notifications_manager.h"
#include "game/shell/notifications/local_notifications_so.h"

namespace game {

void RegisterNotificationTypes() {
  engine::RegisterType<LocalNotificationsManager>("LocalNotificationsManager");
  engine::RegisterType<LocalNotificationsSO>("LocalNotificationsSO");
}

}  // namespace game
