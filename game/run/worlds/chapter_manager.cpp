/*
 * Keeps the player's position among the worlds within range and makes the chosen world current for
 * the menu, the enemies and the scenery. `OnCreate` takes the balancing, works out the theme
 * rotation and repairs the save; `OnStart` relies on all three when it selects the saved world and
 * loads its scenery. Waves and drops are read by the world's own number, while theme and title go
 * through `LookOf`, which applies the rotation.
 */
#include "game/run/worlds/chapter_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "game/game_references.h"
#include "game/run/balancing/balancing_loader.h"
#include "game/run/balancing/dvr.h"
#include "game/run/combat/waves/enemy_generator.h"
#include "game/run/save/save_manager.h"
#include "game/run/worlds/environment_manager.h"
#include "game/shell/menu/menu_ui_manager.h"

namespace game {
namespace {

// In C++ the remainder takes the sign of the dividend, so `count` is added and the remainder taken
// again: -1 with 5 worlds gives -1, then 4. `count` must be positive.
int FloorModulo(std::int64_t value, int count) { return static_cast<int>((value % count + count) % count); }

}  // namespace

void ChapterManager::Describe(engine::Type<ChapterManager>& type) {
  // Other components find the world selected when they start.
  type.Order(-50);
}

void ChapterManager::InitBalancing() {
  // The flag is set and its old value tested in one step, so later calls keep the first span. The
  // span only views the loader's worlds and does not own them.
  if (!std::exchange(BalancingInitialized, true)) chapters = BalancingLoader::Instance()->chapters;
}

void ChapterManager::OnCreate() {
  // This must come first: the rotation and the clamping both need the number of worlds.
  InitBalancing();
  firstThemeIndex = FloorModulo(DVR::THEME_FIRST_WORLD(), ChapterCount());
  ClampSavedPosition();
}

void ChapterManager::OnStart() {
  SetChapter(Progress().currentChapterNumber);
  References().EnvironmentManager->LoadEnvironment();
}

// The save may be damaged, or come from a time when the server gave a world more waves.
void ChapterManager::ClampSavedPosition() {
  SaveContainer::Progression& saved = Progress();
  // The order matters, as each limit rests on the value repaired before it. With 5 worlds, a best
  // of 9 and a current world of 7, the current world becomes 5, and the wave is then held to world
  // 5's count. The best itself is not lowered.
  saved.bestChapterWave.chapter = std::max(saved.bestChapterWave.chapter, 1);
  const int lastUnlocked = std::min(saved.bestChapterWave.chapter, ChapterCount());
  saved.currentChapterNumber = std::clamp(saved.currentChapterNumber, 1, lastUnlocked);
  saved.currentWave = std::clamp(saved.currentWave, 1, WaveNumber(saved.currentChapterNumber));
}

void ChapterManager::SetChapter(int chapterNumber) {
  // Saturating, so that the lowest int stays negative and is rejected below instead of
  // overflowing.
  const int index = engine::SaturatingSubtract(chapterNumber, 1);
  if (index < 0 || index >= ChapterCount()) {
    engine::Log::Error("Chapter index [{}] is invalid: only{}chapters available.", index, ChapterCount());
    return;
  }
  const World& look = LookOf(chapterNumber);
  const bool isUnlocked = chapterNumber <= Progress().bestChapterWave.chapter;
  References().MenuUIManager->SetTitle(look.title, chapterNumber);
  References().MenuUIManager->SetPlayButtonActive(isUnlocked);
  // A locked world is only previewed: its title is shown, but the enemies, the theme and the save
  // stay with the previous world.
  if (!isUnlocked) return;

  References().enemyGenerator->currentChapter = &chapters[index];
  // This only records the theme. The scenery changes at the next `LoadEnvironment`.
  References().EnvironmentManager->SetEnvironment(look.theme);
  Progress().currentChapterNumber = chapterNumber;
}

Theme ChapterManager::Theme(int chapterNumber) const { return LookOf(chapterNumber).theme; }

const World& ChapterManager::LookOf(int chapterNumber) const {
  // With 5 worlds and a first theme index of 2, world 4 gives (3 + 2) % 5 = 0 and wears the first
  // world's look. The sum is made in 64 bits, so a large number cannot overflow it.
  return chapters[FloorModulo(std::int64_t{chapterNumber} - 1 + firstThemeIndex, ChapterCount())];
}

int ChapterManager::WaveNumber(int chapterNumber) {
  // Lets callers ask before `OnCreate` has run.
  InitBalancing();
  if (chapterNumber > ChapterCount()) {
    engine::Log::Error("Chapter number [{}] is greater than the number of chapters.", chapterNumber);
    return -1;
  }
  if (chapterNumber < 1) {
    engine::Log::Error("Chapter number [{}] must be greater than 0.", chapterNumber);
    return -1;
  }
  return static_cast<int>(chapters[chapterNumber - 1].waves.size());
}

std::span<const TurretDropRate> ChapterManager::TurretsDropPool(int chapterNumber) const {
  if (chapterNumber > ChapterCount()) {
    engine::Log::Error("Chapter number [{}] is greater than the number of chapters: [{}].", chapterNumber,
                       ChapterCount());
    return {};
  }
  if (chapterNumber < 1) {
    engine::Log::Error("Chapter number [{}] must be positive.", chapterNumber);
    return {};
  }
  return chapters[chapterNumber - 1].turretsDropped;
}

int ChapterManager::TurretWorldIndex(TurretType turretType) const {
  for (int index = 0; index < ChapterCount(); ++index) {
    if (std::ranges::count(chapters[index].turretsDropped, turretType, &TurretDropRate::turretType) > 0) return index;
  }
  return 0;
}

int ChapterManager::CurrentLevelNumber() const {
  int level = Progress().currentWave;
  // Adds the waves of the worlds before the current one. If the first two have 10 and 20 waves,
  // wave 4 of world 3 is level 34.
  for (int index = 0; index < ChapterCount() && index + 1 < Progress().currentChapterNumber; ++index) {
    level = engine::SaturatingAdd(level, static_cast<int>(chapters[index].waves.size()));
  }
  return level;
}

}  // namespace game
