#pragma once

#include <string_view>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace game {

class RVTicketButton;

/// The comeback chest: tokens of each kind for a video.
class IdleRewardPopup final : public engine::Component {
 public:
  static constexpr std::string_view PlacementName = "IDLE_REWARD";

  static void Describe(engine::Type<IdleRewardPopup>& type);

  /// Of each kind. It grows with the best world, not with the time away.
  static int IdleTokensGenerated();

  void Open();
  void ClosePopup();
  void ClaimIdleRewards();

 private:
  engine::Ref<RVTicketButton> ticketButton;
  engine::Ref<engine::Object> popupParent;
  engine::Ref<engine::ui::Text> tokenDamageText;
  engine::Ref<engine::ui::Text> tokenFireRateText;
  engine::Ref<engine::ui::Text> tokenHealthText;
  /// When the chest was judged due, which its payment is dated no earlier than.
  engine::LocalTime offeredAt;
};

}  // namespace game
