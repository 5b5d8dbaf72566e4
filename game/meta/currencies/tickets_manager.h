#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/single_instance.h"

namespace game {

/// The balance of tickets, each of which stands in for one rewarded video. Every change is reported to analytics.
class TicketsManager final : public engine::SingleInstance<TicketsManager> {
 public:
  /// Whether the screens show a ticket counter: always, unless tickets are switched off and the player has none.
  static bool IsCounterWanted();

  void AddTickets(int amount, std::string_view itemType, std::string_view itemID);
  /// The caller makes sure that the player has them.
  void SpendTickets(int amount, std::string_view itemType, std::string_view itemID);
  void CHEAT_10FreeTickets();

  static engine::Event<>& onTicketsChanged();
  /// A world pack has granted tickets, so hidden counters come back.
  engine::Event<> onTicketsRestored;

 private:
  void OnCreateInstance() override { GetObject().KeepAcrossScenes(); }
};

}  // namespace game
