#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace game {

/// Invites the player to the shop, whose tab it lifts for as long as it is open. An offer that takes the place of the
/// menu hides that tab, so the invitation waits until the menu is back.
class BoosterShopPopupOnboarding final : public engine::Component {
 public:
  static void Describe(engine::Type<BoosterShopPopupOnboarding>& type);

  void Open();
  /// Does nothing unless it is open.
  void Close();
  bool IsOpen() const { return isOpen; }

 private:
  engine::Routine ShowOnceMenuIsShown();

  engine::Ref<engine::Object> PopupTransform;
  bool isOpen = false;
  /// Whether the invitation is shown and its step has begun.
  bool started = false;
  engine::RoutineHandle showing;
};

}  // namespace game
