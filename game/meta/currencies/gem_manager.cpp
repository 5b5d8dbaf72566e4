/*
 * Adds and spends gems in the saved progress. The regular paths change the balance, report it,
 * commit the save and only then raise the event, so listeners read a balance that has already been
 * committed.
 */
#include "game/meta/currencies/gem_manager.h"

#include <cmath>

#include "engine/core/saturating.h"
#include "game/game_references.h"
#include "game/meta/missions/daily_mission_events_manager.h"
#include "game/run/save/save_manager.h"
#include "sdk/core/pelko_korvel.h"

namespace game {
namespace {

void Report(sdk::ResourceFlowType flow, int amount, std::string_view itemType, std::string_view itemID) {
  // Converted to float before `std::abs`, since the lowest `int` has no positive counterpart. The
  // flow tells the direction.
  sdk::PelkoKorvel::Analytics().TrackResourceEvent(flow, "Gem", std::abs(static_cast<float>(amount)), itemType, itemID);
}

}  // namespace

void GemManager::AddGems(int amount, std::string_view itemType, std::string_view itemID) {
  Progress().gems = engine::SaturatingAdd(Progress().gems, amount);
  Report(sdk::ResourceFlowType::Source, amount, itemType, itemID);
  SaveManager::Commit();
  OnGemChanged();
}

bool GemManager::TrySpendGems(int amount, std::string_view itemType, std::string_view itemID) {
  // An exact balance is enough: 50 gems pay a price of 50 and leave 0.
  if (Progress().gems < amount) return false;
  Progress().gems = engine::SaturatingSubtract(Progress().gems, amount);
  Report(sdk::ResourceFlowType::Sink, amount, itemType, itemID);
  SaveManager::Commit();
  OnGemChanged();
  References().DailyMissionEventsManager->TriggerMissionEvent_OnGemConsumed(amount);
  return true;
}

// Tells the listeners, but neither reports nor commits.
void GemManager::CHEAT_AddGems(int amount) {
  Progress().gems = engine::SaturatingAdd(Progress().gems, amount);
  OnGemChanged();
}

}  // namespace game
