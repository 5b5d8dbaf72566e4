#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "platform/services.h"

namespace platform {

/// A category of notifications, which the user can mute in the system's settings.
struct NotificationChannel {
  enum class Importance { kNone = 0, kLow = 2, kDefault = 3, kHigh = 4 };

  std::string id;
  std::string name;
  Importance importance = Importance::kDefault;
  std::string description;
};

struct Notification {
  std::string title;
  std::string text;
  /// Local time.
  engine::DateTime fireTime;
};

/// Notifications that the system shows at a set time, also after the app has ended. Main thread.
class Notifications {
 public:
  virtual ~Notifications() = default;

  virtual bool HasPermission(std::string_view permission) const = 0;
  /// Asks the user and returns at once. The answer shows in `HasPermission` later.
  virtual void RequestPermission(std::string_view permission) = 0;

  /// Registering a channel again changes nothing.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  /// One for a channel that was not registered is dropped with a warning.
  virtual void Schedule(const Notification& notification, std::string_view channelId) = 0;
  virtual void CancelAllScheduled() = 0;
};

inline Notifications& GetNotifications() { return Installed<Notifications>(); }

}  // namespace platform
