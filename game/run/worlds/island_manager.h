#pragma once

#include <map>

#include "engine/scene/prefab.h"
#include "game/run/balancing/theme.h"

namespace game {

class Island;

/// The row of islands behind the menu's world carousel.
class IslandManager final : public engine::Component {
 public:
  static void Describe(engine::Type<IslandManager>& type);

  /// Adds an island at the end of the row. Null, with an error in the log, for a theme that has none.
  Island* AddIsland(Theme theme);
  /// Slides the row: 0 centres the first island, 1 the last.
  void MoveIslands(float scrollBarPercentage);
  void RecalculateExtremeDistance();

 private:
  engine::Ref<engine::Object> islandPivot;
  std::map<Theme, engine::Ref<engine::Prefab>> islands3DDictionary;
  /// From the first island to the last.
  float extremeDistance = 0;
};

/// Keeps the islands below its object evenly spaced.
class IslandSeparator final : public engine::Component {
 public:
  static void Describe(engine::Type<IslandSeparator>& type);

  void SeparateIslands();

 private:
  void OnCreate() override { SeparateIslands(); }
  void OnChildrenChanged() override { SeparateIslands(); }

  engine::Ref<IslandManager> islandManager;
  float DistanceBetweenIslands = 40;
};

}  // namespace game
