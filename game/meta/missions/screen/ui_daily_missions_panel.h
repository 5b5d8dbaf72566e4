#pragma once

#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/scene/prefab.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace game {

class UIDailyMission;

/// Lists the day's missions, claimed ones last, under a countdown to the next day.
class UIDailyMissionsPanel final : public engine::Component {
 public:
  static void Describe(engine::Type<UIDailyMissionsPanel>& type);

  void Show();
  void Hide();
  /// Closes without reporting the visit.
  void OnHideAnimationOver();
  /// Draws a new set at once. No offer leads here.
  void OnRenewMissionsRewarded();

  engine::Event<> Opened;
  engine::Event<> Closed;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Refresh();
  UIDailyMission& AddRow();
  void Reorder() const;
  void ShowTimeLeft() const;
  void OnRowReplaced(UIDailyMission* row);
  void OnRowClaimed(UIDailyMission* row);
  void OnRowHidden(UIDailyMission* row);

  engine::Ref<engine::Prefab> missionPrefab;
  engine::Ref<engine::Object> missionsRoot;
  engine::Ref<engine::ui::Text> timer;
  bool hideClaimedMissions = false;
  engine::Ref<engine::Object> allMissionsClaimedContent;

  std::vector<engine::Ref<UIDailyMission>> _missions;
  engine::Instant openedDailyMissionsDateTime;
};

}  // namespace game
