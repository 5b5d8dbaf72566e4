#pragma once

#include "engine/scene/component.h"
#include "game/meta/currencies/token.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

/// The menu's bar of the five balances. A number that changes gives a little jump.
class CoinDisplay final : public engine::Component {
 public:
  static void Describe(engine::Type<CoinDisplay>& type);

  /// Writes all five, without a jump.
  void UpdateDisplay();
  void UpdateDisplay(Token token);
  void UpdateGemsDisplay();
  void UpdateTicketsDisplay();
  void OnTicketsRestored();
  /// The strip behind the bar, which the menu wants on some tabs.
  void SetBackgroundVisible(bool visible);

 private:
  void OnStart() override;

  engine::Ref<engine::Object> ticketCountDisplay;
  engine::Ref<engine::ui::Text> tokenDamageText;
  engine::Ref<engine::ui::Text> tokenFireRateText;
  engine::Ref<engine::ui::Text> tokenHealthText;
  engine::Ref<engine::ui::Text> gemsText;
  engine::Ref<engine::ui::Text> ticketsText;
  engine::Ref<engine::ui::Image> background;
};

}  // namespace game
