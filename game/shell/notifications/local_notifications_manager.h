#pragma once

#include <vector>

#include "engine/scene/single_instance.h"
#include "platform/notifications.h"

namespace game {

class LocalNotificationsSO;

/// Schedules reminders when the app goes to the background, and cancels them when it comes back. It needs the remote
/// switch `ENABLE_LOCAL_NOTIFICATIONS` and the user's permission.
class LocalNotificationsManager final : public engine::SingleInstance<LocalNotificationsManager> {
 public:
  using LocalNotificationEvent = platform::Notification;

  static void Describe(engine::Type<LocalNotificationsManager>& type);

  /// Does nothing once it is granted.
  static void AskForPermission();

  void QueueAndSendLocalNotifications();
  void ClearAllNotifications();

 private:
  void OnCreateInstance() override;
  void OnStart() override;
  void OnApplicationPause(bool paused);

  void QueueExpeditionNotifications();
  void QueueRetentionNotifications();
  void QueueNextDayNotifications();
  void QueueReminder(engine::Instant fireAt);
  void SendLocalNotificationsInQueue();

  engine::Ref<LocalNotificationsSO> localNotificationsSo;
  std::vector<LocalNotificationEvent> localNotificationsQueue;
};

}  // namespace game
