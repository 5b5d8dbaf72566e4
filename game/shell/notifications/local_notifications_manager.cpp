/*
 * Keeps the device's scheduled notifications in step with whether the app is in the foreground. A
 * pause runs three queueing steps that fill localNotificationsQueue and then hands the whole queue
 * to the platform; a resume or a fresh start cancels what is pending. The next-day step must come
 * last of the three, because it adds its reminder only to an empty queue. Fire times are computed
 * as instants and become wall times only when they are queued.
 */
#include "game/shell/notifications/local_notifications_manager.h"

#include "engine/core/application.h"
#include "engine/core/calendar.h"
#include "game/meta/expeditions/expedition_manager.h"
#include "game/run/balancing/dvr.h"
#include "game/run/save/save_manager.h"
#include "game/shell/notifications/local_notifications_so.h"

namespace game {
namespace {

constexpr std::string_view kPermission = "android.permission.POST_NOTIFICATIONS";
constexpr char kChannelId[] = "channel_id";
// Counted from the first launch, not from the last visit: a first launch on a Monday gives
// reminders on Tuesday, Thursday and the next Monday.
constexpr int kRetentionDays[] = {1, 3, 7};
constexpr int kNextDayHours = 18;

bool IsFeatureOn() {
  return DVR::ENABLE_LOCAL_NOTIFICATIONS() && platform::GetNotifications().HasPermission(kPermission);
}

}  // namespace

void LocalNotificationsManager::Describe(engine::Type<LocalNotificationsManager>& type) {
  type.Field("localNotificationsSo", &LocalNotificationsManager::localNotificationsSo);
}

void LocalNotificationsManager::AskForPermission() {
  platform::Notifications& notifications = platform::GetNotifications();
  if (!notifications.HasPermission(kPermission)) notifications.RequestPermission(kPermission);
}

void LocalNotificationsManager::OnCreateInstance() {
  GetObject().KeepAcrossScenes();
  engine::Application::OnPause().Subscribe(this, &LocalNotificationsManager::OnApplicationPause);
}

void LocalNotificationsManager::OnStart() {
  // What an earlier session scheduled can still be pending at a fresh launch.
  if (IsFeatureOn()) ClearAllNotifications();
}

void LocalNotificationsManager::OnApplicationPause(bool paused) {
  if (!IsFeatureOn()) return;
  paused ? QueueAndSendLocalNotifications() : ClearAllNotifications();
}

void LocalNotificationsManager::QueueAndSendLocalNotifications() {
  QueueExpeditionNotifications();
  QueueRetentionNotifications();
  QueueNextDayNotifications();
  SendLocalNotificationsInQueue();
}

void LocalNotificationsManager::ClearAllNotifications() {
  localNotificationsQueue.clear();
  // The queue is already empty once it has been sent, so what is pending has to be cancelled on
  // the platform too.
  platform::GetNotifications().CancelAllScheduled();
}

void LocalNotificationsManager::QueueExpeditionNotifications() {
  const ExpeditionManager* expeditions = ExpeditionManager::Instance();
  if (!expeditions) return;
  // A trip ends when the game's clock has moved its time left on, which is when the device's clock reaches that.
  const engine::Instant now = engine::Calendar::Now();
  for (const engine::TimeSpan remaining : expeditions->GetExpeditionsRemainingTime()) {
    localNotificationsQueue.push_back(
        {"Your expedition reward is ready.", "Claim it now!", engine::Calendar::InZone(now + remaining).Wall()});
  }
}

void LocalNotificationsManager::QueueRetentionNotifications() {
  for (const int days : kRetentionDays) {
    // Min() marks a first launch that has not been recorded, which leaves no date to count from.
    if (Progress().firstLaunchDate == engine::LocalTime::Min()) return;
    const engine::Instant fireAt = Progress().firstLaunchDate.At() + engine::TimeSpan::FromDays(days);
    // Days already past are skipped: two days after the first launch, only the reminders for days
    // 3 and 7 are queued.
    if (engine::Calendar::Now() < fireAt) QueueReminder(fireAt);
  }
}

void LocalNotificationsManager::QueueNextDayNotifications() {
  // The fallback when no trip is under way and no retention day lies ahead. A pause at 20:00 gives
  // a reminder at 14:00 on the next day.
  if (localNotificationsQueue.empty())
    QueueReminder(engine::Calendar::Now() + engine::TimeSpan::FromHours(kNextDayHours));
}

void LocalNotificationsManager::QueueReminder(engine::Instant fireAt) {
  const auto [title, description] = localNotificationsSo->GetRandomRetentionNotification();
  // The system fires at a wall time of the device's zone.
  localNotificationsQueue.push_back({title, description, engine::Calendar::InZone(fireAt).Wall()});
}

void LocalNotificationsManager::SendLocalNotificationsInQueue() {
  platform::Notifications& notifications = platform::GetNotifications();
  // Android does not show a notification whose channel does not exist, so the channel is
  // registered before anything is scheduled.
  notifications.RegisterChannel({.id = kChannelId, .name = "Default Channel", .description = "Generic notifications"});
  for (const LocalNotificationEvent& event : localNotificationsQueue) notifications.Schedule(event, kChannelId);
  // An entry left here would be sent again by the next call and would keep the next-day reminder
  // out.
  localNotificationsQueue.clear();
}

}  // namespace game
