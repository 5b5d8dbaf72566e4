#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace game {

class RVTicketButton;

/// Base of the popups that hold the run to offer an advantage for a rewarded video.
class RunOfferPopup : public engine::Component {
 public:
  static void Describe(engine::Type<RunOfferPopup>& type);

  void ClosePopup();
  void OnClick_ClosePopup() { ClosePopup(); }

  const std::string_view PlacementName;

 protected:
  explicit RunOfferPopup(std::string_view placementName) : PlacementName(placementName) {}

  void Show();

 private:
  /// The popup closes afterwards.
  virtual void GiveReward() = 0;

  engine::Ref<RVTicketButton> ticketButton;
  /// What is shown and hidden.
  engine::Ref<engine::Object> popupParent;
};

}  // namespace game
