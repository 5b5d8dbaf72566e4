#pragma once

#include <string>
#include <vector>

#include "engine/scene/asset.h"

namespace game {

/// The texts of the reminders to come back.
class LocalNotificationsSO final : public engine::Asset {
 public:
  struct RetentionNotificationData {
    static void Describe(engine::Type<RetentionNotificationData>& type);

    std::vector<std::string> Titles;
    std::vector<std::string> Descriptions;
  };
  struct LocalNotificationData {
    std::string Title;
    std::string Description;
  };

  static void Describe(engine::Type<LocalNotificationsSO>& type);

  /// Any title with any description.
  LocalNotificationData GetRandomRetentionNotification() const;

 private:
  void OnLoad() override;

  RetentionNotificationData retentionNotificationData;
};

}  // namespace game
