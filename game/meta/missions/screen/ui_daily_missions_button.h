#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace sdk {
class IntScriptableData;
}  // namespace sdk

namespace game {

class DailyMissionSettings;
class UIDailyMissionsPanel;

/// Starts the daily missions, and runs the menu's button with its count of missions to claim. It must be active from
/// the start, so it does not lie on that button.
class UIDailyMissionsButton final : public engine::Component {
 public:
  static void Describe(engine::Type<UIDailyMissionsButton>& type);

  /// Shows the button once the player has come far enough. Until its first use it wears a badge without a number.
  void CheckVisible();
  void OnClick();

 private:
  void OnStart() override;

  bool StartFeature() const;
  void OnCompletedMissionsCountChanged();
  void OnPanelOpened();

  engine::Ref<sdk::IntScriptableData> completedDailyMissionsCount;
  engine::Ref<DailyMissionSettings> settings;
  engine::Ref<engine::Object> completedMissionsCounter;
  engine::Ref<engine::Object> button;
  engine::Ref<engine::ui::Text> counter;
  engine::Ref<UIDailyMissionsPanel> panel;
};

}  // namespace game
