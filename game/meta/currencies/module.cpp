/*
 * Registers the currency types with the engine, each under a string that equals its class name.
 */
#include "game/meta/currencies/module.h"

#include "game/meta/currencies/animated_currency_manager.h"
#include "game/meta/currencies/coin_display.h"
#include "game/meta/currencies/gem_manager.h"
#include "game/meta/currencies/hud_ticket_counter.h"
#include "game/meta/currencies/tickets_manager.h"
#include "game/meta/currencies/token_manager.h"

namespace game {

// The names are plain literals, so renaming a class leaves its registered name as it was, and a
// new type stays unregistered until it gets a line here.
void RegisterCurrencyTypes() {
  engine::RegisterType<AnimatedCurrencyElement>("AnimatedCurrencyElement");
  engine::RegisterType<AnimatedCurrencyManager>("AnimatedCurrencyManager");
  engine::RegisterType<CoinDisplay>("CoinDisplay");
  engine::RegisterType<GemManager>("GemManager");
  engine::RegisterType<HUDTicketCounter>("HUDTicketCounter");
  engine::RegisterType<TicketsManager>("TicketsManager");
  engine::RegisterType<TokenManager>("TokenManager");
}

}  // namespace game
