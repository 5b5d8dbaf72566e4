/*
 * Shows the token, gem and ticket balances and keeps them current through events. `OnStart`
 * subscribes to the managers and writes all the numbers once; after that each event rewrites just
 * the number it concerns and makes it jump. The numbers are read from `Progress()` each time, so
 * the display holds no copy of a balance.
 */
#include "game/meta/currencies/coin_display.h"

#include "engine/core/number_text.h"
#include "engine/motion/tween.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/meta/currencies/gem_manager.h"
#include "game/meta/currencies/tickets_manager.h"
#include "game/meta/currencies/token_manager.h"
#include "game/run/save/save_manager.h"

namespace game {
namespace {

void WriteAndPunch(engine::ui::Text& text, int balance) {
  text.SetText(engine::NumberText(balance));
  engine::Object& object = text.GetObject();
  // An earlier punch may still be running. It is stopped first and the scale put back to 1, so
  // that quick changes in a row do not build on a swollen size.
  engine::tween::Kill(object);
  object.SetLocalScale(1);
  engine::tween::PunchScale(object, engine::Vec3(0.4f), 0.3f, 0, 0);
}

}  // namespace

void CoinDisplay::Describe(engine::Type<CoinDisplay>& type) {
  type.Field("ticketCountDisplay", &CoinDisplay::ticketCountDisplay);
  type.Field("tokenDamageText", &CoinDisplay::tokenDamageText);
  type.Field("tokenFireRateText", &CoinDisplay::tokenFireRateText);
  type.Field("tokenHealthText", &CoinDisplay::tokenHealthText);
  type.Field("gemsText", &CoinDisplay::gemsText);
  type.Field("ticketsText", &CoinDisplay::ticketsText);
  type.Field("background", &CoinDisplay::background);
}

void CoinDisplay::OnStart() {
  TicketsManager::Instance()->onTicketsRestored.Subscribe(this, &CoinDisplay::OnTicketsRestored);
  // A lambda, because `UpdateDisplay` is overloaded and its bare name would be ambiguous here.
  TokenManager::Instance()->onTokenChanged.Subscribe(this, [this](Token token) { UpdateDisplay(token); });
  GemManager::Instance()->onGemChanged.Subscribe(this, &CoinDisplay::UpdateGemsDisplay);
  TicketsManager::onTicketsChanged().Subscribe(this, &CoinDisplay::UpdateTicketsDisplay);
  UpdateDisplay();
  ticketCountDisplay->SetActive(TicketsManager::IsCounterWanted());
}

void CoinDisplay::UpdateDisplay() {
  tokenDamageText->SetText(engine::NumberText(Progress().tokenDamage));
  tokenFireRateText->SetText(engine::NumberText(Progress().tokenFireRate));
  tokenHealthText->SetText(engine::NumberText(Progress().tokenHealth));
  gemsText->SetText(engine::NumberText(Progress().gems));
  ticketsText->SetText(engine::NumberText(Progress().tickets));
}

// Rewrites one token's number, so the other two stay still.
void CoinDisplay::UpdateDisplay(Token token) {
  switch (token) {
    case Token::Damage:
      return WriteAndPunch(*tokenDamageText, Progress().tokenDamage);
    case Token::FireRate:
      return WriteAndPunch(*tokenFireRateText, Progress().tokenFireRate);
    case Token::Health:
      return WriteAndPunch(*tokenHealthText, Progress().tokenHealth);
  }
}

void CoinDisplay::UpdateGemsDisplay() { WriteAndPunch(*gemsText, Progress().gems); }

void CoinDisplay::UpdateTicketsDisplay() { WriteAndPunch(*ticketsText, Progress().tickets); }

void CoinDisplay::SetBackgroundVisible(bool visible) { background->SetEnabled(visible); }

// Only ever shows the counter. With no tickets it leaves the counter as `OnStart` set it.
void CoinDisplay::OnTicketsRestored() {
  if (Progress().tickets > 0) ticketCountDisplay->SetActive(true);
}

}  // namespace game
