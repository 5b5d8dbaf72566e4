#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/shell/offers/countdown_dial.h"

namespace engine {
class Animator;
namespace ui {
class CanvasGroup;
}  // namespace ui
}  // namespace engine

namespace game {

class RVTicketButton;
namespace ButtonToy {
class SpawnButton;
class SpawnManager;
}  // namespace ButtonToy

/// The button beside the buy button that gives a box for a rewarded video, and then cools down.
/// Nothing makes it clickable during the cooldown.
class RewardedObjectButton final : public engine::Component {
 public:
  static constexpr std::string_view PlacementName = "AmmoBox_RV";

  static void Describe(engine::Type<RewardedObjectButton>& type);

  /// Starts the cooldown, which runs on in a pause and while the button is hidden.
  void StartTimer();
  /// Off, touches pass through the button.
  void EnableRewardedObjectButtonInteractions(bool enable);
  /// It is clickable only while `interactableFillBoxAnimation` is true as well.
  void SetInteractable(bool value);
  void SlotsFullWarningMessage();

  /// False while a booster fills the board.
  bool interactableFillBoxAnimation = true;

 private:
  void OnStart() override;
  void OnUpdate() override;

  bool IsCoolingDown() const { return m_timer > 0; }
  void CountDown();

  engine::Ref<ButtonToy::SpawnManager> spawnManager;
  engine::Ref<ButtonToy::SpawnButton> spawnButton;
  engine::Ref<engine::Object> timer;
  CountdownDial dial;
  engine::Ref<engine::ui::CanvasGroup> group;
  engine::Ref<RVTicketButton> ticketButton;
  engine::Ref<engine::Animator> warning;

  /// Seconds of cooldown left, as of the unscaled time `timerCheckedAt`.
  float m_timer = 0;
  double timerCheckedAt = 0;
};

}  // namespace game
