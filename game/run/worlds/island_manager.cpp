/*
 * Builds the menu's row of islands and slides it with the scroll bar. `IslandSeparator` spaces the
 * children of its object when it is created and whenever they change, then has the manager measure
 * the row again, since sliding depends on that length.
 */
#include "game/run/worlds/island_manager.h"

#include "engine/core/log.h"
#include "game/run/worlds/island.h"

namespace game {

void IslandManager::Describe(engine::Type<IslandManager>& type) {
  type.Field("islandPivot", &IslandManager::islandPivot);
  type.Field("islands3DList", &IslandManager::islands3DDictionary);
}

Island* IslandManager::AddIsland(Theme theme) {
  const auto prefab = islands3DDictionary.find(theme);
  if (prefab == islands3DDictionary.end()) {
    engine::Log::Error("There is no island for the theme {}.", engine::EnumName(theme));
    return nullptr;
  }
  // `GetOrAdd` lets a prefab without an `Island` component work as well.
  engine::Object* island = prefab->second->Instantiate(islandPivot);
  return island ? &island->GetOrAdd<Island>() : nullptr;
}

void IslandManager::MoveIslands(float scrollBarPercentage) {
  // The row moves against the scroll: with three islands 40 apart the length is 80, so 0.5 puts
  // the pivot at -40 and the second island in the centre.
  islandPivot->SetLocalPosition({-extremeDistance * scrollBarPercentage, 0, 0});
}

void IslandManager::RecalculateExtremeDistance() {
  const auto islands = islandPivot->Children();
  if (islands.size() >= 2) extremeDistance = islands.back()->LocalPosition().x - islands.front()->LocalPosition().x;
}

void IslandSeparator::Describe(engine::Type<IslandSeparator>& type) {
  type.Field("islandManager", &IslandSeparator::islandManager).Default("*");
  type.Field("DistanceBetweenIslands", &IslandSeparator::DistanceBetweenIslands);
}

void IslandSeparator::SeparateIslands() {
  float index = 0;
  for (engine::Object* island : GetObject().Children()) {
    island->SetLocalPosition({DistanceBetweenIslands * index++, 0, 0});
  }
  // Must follow the loop, because the manager reads the positions set there.
  if (islandManager) islandManager->RecalculateExtremeDistance();
}

}  // namespace game
