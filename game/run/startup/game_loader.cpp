/*
 * Runs the loader scene as one routine: it notes the load time, waits a limited time for the
 * remote variables, reports whether they came, loads the balancing and then opens the main scene.
 * A timeout does not stop the start-up, only changes what is reported.
 */
#include "game/run/startup/game_loader.h"

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/scene/scene.h"
#include "game/run/balancing/balancing_loader.h"
#include "game/run/save/save_manager.h"
#include "game/shell/ads/backfill_ads_controller.h"
#include "game/shell/analytics/studio_analytics.h"
#include "sdk/core/pelko_korvel.h"
#include "sdk/services/variables/tarvik_config.h"

namespace game {

namespace {

struct GameLoaderState {
  float TimeToLoadGameLoaderScene = 0;
};

}  // namespace

float& GameLoader::TimeToLoadGameLoaderScene() { return engine::Global<GameLoaderState>().TimeToLoadGameLoaderScene; }

namespace {

constexpr float kRemoteVariablesTimeout = 3;

engine::Routine WaitForRemoteVariables() {
  // Initialization is checked before each frame's wait, so variables that are already there cost
  // no frame. At 0.02 seconds a frame, the budget of 3 lasts about 150 frames.
  for (float budget = kRemoteVariablesTimeout; budget > 0 && !sdk::Tarvik::Config::Initialized();) {
    budget -= engine::Clock::DeltaTime();
    co_await engine::NextFrame();
  }
}

void ReportRemoteVariables() {
  if (sdk::Tarvik::Config::Initialized()) {
    StudioAnalytics::TrackDesignEventBeforeInstantiate("Miscellaneous:Tarvik:Initialized", 0);
    StudioAnalytics::TimeWhenTarvikLoaded() = static_cast<float>(engine::Clock::RealTime());
  } else {
    StudioAnalytics::TrackDesignEventBeforeInstantiate("Miscellaneous:Tarvik:TimedOut", 0);
  }
}

}  // namespace

void GameLoader::OnStart() { StartRoutine(LoadGame()); }

engine::Routine GameLoader::LoadGame() {
  TimeToLoadGameLoaderScene() = static_cast<float>(engine::Clock::RealTime());
  if (SaveManager::saveContainer().isFirstLaunch) {
    sdk::PelkoKorvel::Bridge().TrackDesignEvent("Miscellaneous:FirstLaunch", engine::Scenes::TimeSinceLoad());
  }
  co_await engine::NextFrame();
  co_await WaitForRemoteVariables();

  BackfillAdsController::Initialize();
  ReportRemoteVariables();
  // Comes after the wait and before the main scene is requested, so that scene opens with the
  // balancing loaded.
  BalancingLoader::Instance()->LoadWorldBalancing();
  engine::Scenes::Load("MainGameScene");
}

}  // namespace game
