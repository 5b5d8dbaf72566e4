#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace game {

/// The ticket balance on the run's screen.
class HUDTicketCounter final : public engine::Component {
 public:
  static void Describe(engine::Type<HUDTicketCounter>& type);

  void UpdateTicketCount();
  void OnTicketsRestored();

 private:
  void OnStart() override;

  engine::Ref<engine::ui::Text> ticketCount;
};

}  // namespace game
