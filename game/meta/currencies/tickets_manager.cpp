/*
 * Changes the ticket balance in the player's saved progress. Adding and spending follow one path:
 * change the number, report it, commit the save, then raise the change event, so listeners read
 * the new balance. The cheat only changes the number and raises the event.
 */
#include "game/meta/currencies/tickets_manager.h"

#include <cmath>

#include "engine/core/global.h"
#include "engine/core/saturating.h"
#include "game/run/balancing/dvr.h"
#include "game/run/save/save_manager.h"
#include "sdk/core/pelko_korvel.h"

namespace game {

namespace {

struct TicketsManagerState {
  engine::Event<> onTicketsChanged;
};

}  // namespace

// Lives in global state instead of the instance, so a listener can subscribe without reaching for
// the manager.
engine::Event<>& TicketsManager::onTicketsChanged() { return engine::Global<TicketsManagerState>().onTicketsChanged; }

namespace {

// The flow carries the direction, so the amount goes out without its sign. It becomes a float
// before abs, because negating the lowest int would overflow.
void Report(sdk::ResourceFlowType flow, int amount, std::string_view itemType, std::string_view itemID) {
  sdk::PelkoKorvel::Analytics().TrackResourceEvent(flow, "Ticket", std::abs(static_cast<float>(amount)), itemType,
                                                   itemID);
}

}  // namespace

bool TicketsManager::IsCounterWanted() { return DVR::ENABLE_010_FEATURES() || Progress().tickets != 0; }

void TicketsManager::AddTickets(int amount, std::string_view itemType, std::string_view itemID) {
  Progress().tickets = engine::SaturatingAdd(Progress().tickets, amount);
  Report(sdk::ResourceFlowType::Source, amount, itemType, itemID);
  SaveManager::Commit();
  onTicketsChanged().Raise();
}

void TicketsManager::SpendTickets(int amount, std::string_view itemType, std::string_view itemID) {
  Progress().tickets = engine::SaturatingSubtract(Progress().tickets, amount);
  Report(sdk::ResourceFlowType::Sink, amount, itemType, itemID);
  SaveManager::Commit();
  onTicketsChanged().Raise();
}

void TicketsManager::CHEAT_10FreeTickets() {
  Progress().tickets = engine::SaturatingAdd(Progress().tickets, 10);
  onTicketsChanged().Raise();
}

}  // namespace game
