/*
 * Supplies the texts of reminders from two lists that are filled in as asset data. A load with
 * either list empty throws, so the random draw can count on an entry in both.
 */
#include "game/shell/notifications/local_notifications_so.h"

#include <stdexcept>

#include "engine/core/random.h"

namespace game {

void LocalNotificationsSO::RetentionNotificationData::Describe(engine::Type<RetentionNotificationData>& type) {
  type.Field("Titles", &RetentionNotificationData::Titles);
  type.Field("Descriptions", &RetentionNotificationData::Descriptions);
}

void LocalNotificationsSO::Describe(engine::Type<LocalNotificationsSO>& type) {
  type.Field("retentionNotificationData", &LocalNotificationsSO::retentionNotificationData);
}

void LocalNotificationsSO::OnLoad() {
  if (retentionNotificationData.Titles.empty() || retentionNotificationData.Descriptions.empty()) {
    throw std::invalid_argument("needs at least one title and one description");
  }
}

LocalNotificationsSO::LocalNotificationData LocalNotificationsSO::GetRandomRetentionNotification() const {
  // The two draws are independent, so the lists may differ in length: 2 titles and 3 descriptions
  // make 6 possible texts.
  return {engine::Random::Pick(retentionNotificationData.Titles),
          engine::Random::Pick(retentionNotificationData.Descriptions)};
}

}  // namespace game
