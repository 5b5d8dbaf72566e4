/*
 * Turns moments of the wave loop into analytics events. World, wave and level are read anew for
 * every report, from the save and the chapter manager, and nothing is kept between calls. A report
 * therefore describes whatever wave the save names at that moment, and has to be sent before the
 * wave number moves on. The level number goes to the SDK, while design events carry world and wave
 * in their names.
 */
#include "game/run/combat/waves/wave_reports.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/number_text.h"
#include "engine/core/saturating.h"
#include "game/game_references.h"
#include "game/run/combat/enemies/enemy.h"
#include "game/run/combat/turrets/turret_manager.h"
#include "game/run/device/fps.h"
#include "game/run/save/save_manager.h"
#include "game/run/worlds/chapter_manager.h"
#include "game/shell/analytics/resource_events_interface.h"
#include "game/shell/analytics/studio_analytics.h"
#include "sdk/core/pelko_korvel.h"
#include "sdk/services/tracking/analytics.h"

namespace game::wave_reports {
namespace {

constexpr int kAttributedLevels[] = {35, 70, 120, 180};

int WorldNumber() { return Progress().currentChapterNumber; }

int Level() { return References().ChapterManager->CurrentLevelNumber(); }

std::string Position() { return fmt::format("World_{}:Wave_{}", WorldNumber(), Progress().currentWave); }

// The figure becomes the last part of the event's name and the value sent is 0, as in
// "Wave:World_2:Wave_5:HP_left:340".
void TrackWaveFigure(std::string_view name, std::string_view figure) {
  StudioAnalytics::TrackDesignEvent(fmt::format("Wave:{}:{}:{}", Position(), name, figure), 0);
}

void TrackPercentage(int percent) { TrackWaveFigure("percent_of_level_progression", engine::NumberText(percent)); }

}  // namespace

void RunStarted() {
  // The attempts are indexed one below the world number: world 3 reads entry 2.
  const int attempts = Progress().worldAttemptsDictionary.GetAttempt(WorldNumber() - 1);
  StudioAnalytics::TrackDesignEventWithPlaytime(fmt::format("Progression:RunStarted:Run_{}", Progress().runCount));
  StudioAnalytics::TrackDesignEventWithPlaytime(
      fmt::format("Progression:RunAttempt:World_{}:Attempt_{}", WorldNumber(), attempts));
  // A first try reads 1 because the count already includes it. Before the counting it would read
  // 0, and this event would be lost.
  if (attempts == 1) {
    StudioAnalytics::TrackDesignEventWithPlaytime(fmt::format("Progression:FirstAttempt:World_{}", WorldNumber()));
  }
  sdk::Analytics::GameplayStarted();
}

void WaveStarted() {
  sdk::Analytics::LevelStarted(Level());
  sdk::Analytics::SetUserProperty("blt_current_level", Level());
}

void WaveResults(int percent) {
  TrackPercentage(percent);
  TrackWaveFigure("HP_left", engine::NumberText(References().turretManager->CurrentHealthSum()));
  // Rounds to the nearest whole number, and clamps because converting a float beyond the range of
  // int is undefined.
  const int distance = engine::SaturatingCast<int>(std::nearbyint(Enemy::distanceLastEnnemyKilled()));
  TrackWaveFigure("Distance_last_enemy", engine::NumberText(distance));
}

void WaveInterrupted(int percent) { TrackPercentage(percent); }

void NewBestWave() {
  StudioAnalytics::TrackDesignEventWithPlaytime("Progression:WaveCompleted:" + Position());
  // The match is exact: level 70 sends an attribution event, level 71 sends none. The call below
  // the block runs for every level.
  if (std::ranges::count(kAttributedLevels, Level()) > 0) {
    sdk::PelkoKorvel::Bridge().TrackAttributionEvent(fmt::format("Level_Achieved_{}", Level()));
  }
  StudioAnalytics::UA::TrackLevelAchieved(Level());
}

void WaveCompleted() {
  // FPS computes this average when onWaveCompleted is raised. A report sent before that event
  // would carry the rate of the wave before.
  StudioAnalytics::TrackDesignEvent(fmt::format("Quality:WaveCompleted:Level_{}", Level()),
                                    FPS::Instance()->AverageFps());
  sdk::Analytics::LevelCompleted();
  ResourceEventsInterface::Instance()->CallAndClearResourceEvent();
}

void WorldFirstCompleted() {
  StudioAnalytics::TrackDesignEventWithPlaytime(fmt::format("Progression:FirstComplete:World_{}", WorldNumber()));
}

void RunLost() { StudioAnalytics::TrackDesignEventWithPlaytime("Player:Death:DiedAt:" + Position()); }

}  // namespace game::wave_reports
