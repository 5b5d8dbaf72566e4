/*
 * Shows the ticket balance in the HUD, rewriting it on each change and hiding its own object while
 * no counter is wanted.
 */
#include "game/meta/currencies/hud_ticket_counter.h"

#include "engine/core/number_text.h"
#include "engine/ui/text/text.h"
#include "game/meta/currencies/tickets_manager.h"
#include "game/run/save/save_manager.h"

namespace game {

void HUDTicketCounter::Describe(engine::Type<HUDTicketCounter>& type) {
  type.Field("ticketCount", &HUDTicketCounter::ticketCount);
}

void HUDTicketCounter::OnStart() {
  TicketsManager::Instance()->onTicketsRestored.Subscribe(this, &HUDTicketCounter::OnTicketsRestored);
  TicketsManager::onTicketsChanged().Subscribe(this, &HUDTicketCounter::UpdateTicketCount);
  UpdateTicketCount();
  // Comes after the subscriptions, because a hidden counter relies on `OnTicketsRestored` to show
  // it again.
  GetObject().SetActive(TicketsManager::IsCounterWanted());
}

void HUDTicketCounter::UpdateTicketCount() { ticketCount->SetText(engine::NumberText(Progress().tickets)); }

// Shows the counter but never hides it.
void HUDTicketCounter::OnTicketsRestored() {
  if (Progress().tickets > 0) GetObject().SetActive(true);
}

}  // namespace game
