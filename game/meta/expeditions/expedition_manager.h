#pragma once

#include <vector>

#include "engine/core/date_time.h"
#include "engine/scene/single_instance.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace game {

class ExpeditionElement;

/// The expeditions' popup, and the menu's button with its count of those that have returned.
class ExpeditionManager final : public engine::SingleInstance<ExpeditionManager> {
 public:
  static void Describe(engine::Type<ExpeditionManager>& type);

  /// Launched and not yet claimed.
  static int NumberOfOngoingExpeditions();
  int NumberOfCompletedExpeditions() const;
  bool IsAnyExpeditionLaunched() const;
  /// Of those that are still out.
  std::vector<engine::TimeSpan> GetExpeditionsRemainingTime() const;

  /// Shows the button once the player has come far enough. Until its first use it wears a badge without a number.
  void CheckVisible();
  void UpdateExpeditionsCount();
  void OnClick_OpenPopup();
  void OnClick_ClosePopup();

 private:
  void OnCreateInstance() override { UpdateExpeditionsCount(); }
  void OnStart() override;

  engine::Routine KeepCounting();

  engine::Ref<engine::Object> popup;
  std::vector<engine::Ref<ExpeditionElement>> expeditions;
  engine::Ref<engine::Object> openButton;
  engine::Ref<engine::Object> completedExpeditionsCounter;
  engine::Ref<engine::ui::Text> counter;
  /// How many runs must have been started.
  int StartingRunNumber = 0;

  engine::Instant openedExpeditionsDateTime;
};

}  // namespace game
