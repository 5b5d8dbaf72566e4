#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/tasks/task.h"
#include "platform/notifications.h"

namespace platform::desktop {

struct DeviceProfile;
class Journal;

/// Keeps the granted permissions and the scheduled notifications in a file, and shows none of them.
/// The profile's "notifications" is the user's answer when asked.
class DesktopNotifications final : public Notifications, public engine::Tracked {
 public:
  static constexpr std::string_view kFileName = "notifications.json";

  DesktopNotifications(const std::filesystem::path& dataFolder, const DeviceProfile& profile, Journal& journal);

  bool HasPermission(std::string_view permission) const override { return permissions.contains(permission); }
  void RequestPermission(std::string_view permission) override;
  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const Notification& notification, std::string_view channelId) override;
  void CancelAllScheduled() override;

  /// In the order of scheduling, those of earlier launches included.
  const std::vector<Notification>& Scheduled() const { return scheduled; }

 private:
  engine::Task<> AnswerLater(std::string permission);
  void Load();
  void Store() const;

  std::filesystem::path file;
  const DeviceProfile& profile;
  Journal& journal;
  std::set<std::string, std::less<>> permissions;
  std::set<std::string, std::less<>> channels;
  std::vector<Notification> scheduled;
};

}  // namespace platform::desktop
