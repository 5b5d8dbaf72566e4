#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace engine::ui {
class Image;
}  // namespace engine::ui

namespace game {

class RVTicketButton;

/// The last chance of a run: once in each, a rewarded video brings all turrets back.
class ReviveRVPopup final : public engine::Component {
 public:
  static constexpr std::string_view PlacementName = "REVIVE_ALL";

  static void Describe(engine::Type<ReviveRVPopup>& type);

  /// Fails the run at once when there is no revive to offer.
  void Open();
  void Close();
  /// Ends the run as lost.
  static void Fail();
  /// The reward. It is ignored once the offer has closed.
  void ReviveAllTurrets();
  void OnClick_RefuseAndDie();

  bool IsOpen = false;

 private:
  void OnStart() override;
  engine::Routine TimerCoroutine();

  /// Real seconds before the countdown starts, and of the countdown.
  float timerDelay = 1.2f;
  float timerDuration = 5;
  engine::Ref<engine::ui::Image> timerImage;
  engine::Ref<RVTicketButton> ticketButton;
};

}  // namespace game
