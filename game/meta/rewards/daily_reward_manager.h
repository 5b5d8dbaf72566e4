#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

class DailyRewardButton;

/// The seven-day login calendar. A start on a later date than the last claim offers the next day, however many were
/// missed, and day 1 follows day 7.
class DailyRewardManager final : public engine::Component {
 public:
  static void Describe(engine::Type<DailyRewardManager>& type);

  void SetRemoteDailyRewardValues();
  void HideNotification();

 private:
  void OnStart() override;

  std::vector<engine::Ref<DailyRewardButton>> days;
  engine::Ref<engine::Object> notification;
};

}  // namespace game
