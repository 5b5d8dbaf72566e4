#pragma once

#include "engine/scene/component.h"

namespace game {

/// Invites the player to the shop, whose tab it lifts for as long as it is open.
class BoosterShopPopupOnboarding final : public engine::Component {
 public:
  static void Describe(engine::Type<BoosterShopPopupOnboarding>& type);

  void Open();
  /// Does nothing unless it is open.
  void Close();
  bool IsOpen() const { return isOpen; }

 private:
  engine::Ref<engine::Object> PopupTransform;
  bool isOpen = false;
};

}  // namespace game
