#pragma once

#include <span>

#include "engine/scene/component.h"
#include "game/run/balancing/world.h"

namespace game {

/// Selects the world to play, and answers questions about worlds. World numbers count from 1.
///
/// The remote `THEME_FIRST_WORLD` rotates the worlds' themes and titles, never their balancing.
class ChapterManager final : public engine::Component {
 public:
  static void Describe(engine::Type<ChapterManager>& type);

  int ChapterCount() const { return static_cast<int>(chapters.size()); }
  /// Takes over the balancing loader's worlds, on its first call.
  void InitBalancing();

  /// Shows the world in the menu. If it is unlocked, it also becomes the one that the next run plays.
  void SetChapter(int chapterNumber);

  game::Theme Theme(int chapterNumber) const;
  /// How many waves the world has; -1, and an error in the log, when there is no such world.
  int WaveNumber(int chapterNumber);
  /// Empty, with an error in the log, when there is no such world.
  std::span<const TurretDropRate> TurretsDropPool(int chapterNumber) const;
  /// The index, from 0, of the first world whose chest can drop the turret; 0 when none can.
  int TurretWorldIndex(TurretType turretType) const;
  /// The saved wave, counted through all worlds.
  int CurrentLevelNumber() const;

 private:
  void OnCreate() override;
  void OnStart() override;

  /// The world whose theme and title the given one wears.
  const World& LookOf(int chapterNumber) const;
  void ClampSavedPosition();

  std::span<const World> chapters;
  int firstThemeIndex = 0;
  bool BalancingInitialized = false;
};

}  // namespace game
