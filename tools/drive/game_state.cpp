/*
 * Reads a few facts from the live game for the driver's reports and decisions, and gives plain
 * values where the game has no such object yet.
 */
#include "tools/drive/game_state.h"

#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "game/run/combat/enemies/enemy_pool.h"
#include "game/run/flow/state_transition_manager.h"
#include "game/run/save/save_manager.h"
#include "sdk/core/pelko_korvel.h"

namespace drive {

std::string CurrentGameState() {
  // Not through `Instance`, which would make one.
  const auto* manager = engine::FindComponent<game::StateTransitionManager>();
  // A manager can exist before it has entered a state, so both are checked.
  return manager && manager->CurrentState() ? manager->CurrentState()->Name() : "";
}

bool IsSdkInitialized() { return sdk::PelkoKorvel::Bridge().IsInitialized(); }

int CountEnemies() {
  const engine::Ref<game::EnemyPool> pool = game::EnemyPool::Instance();
  // No pool counts as no enemies, so the state can be described outside a run too.
  return pool ? static_cast<int>(pool->activeEnemies().size()) : 0;
}

engine::Json DescribeSave() { return game::SaveManager::saveContainer().ToJson(); }

}  // namespace drive
