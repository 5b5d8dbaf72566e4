/*
 * Starts the game from the splash scene by handing the first level of the collection to the
 * loading manager. An empty collection leaves the splash scene as it is.
 */
#include "game/run/startup/splash_screen_controller.h"

#include "sdk/core/scene/loading/loading_manager.h"

namespace game {
namespace {

engine::Routine WaitOneFrame(const sdk::Loading&) { co_await engine::NextFrame(); }

}  // namespace

void SplashScreenController::Describe(engine::Type<SplashScreenController>& type) {
  type.Field("m_levelCollection", &SplashScreenController::m_levelCollection);
  type.Field("m_splashLoadingScreen", &SplashScreenController::m_splashLoadingScreen);
}

void SplashScreenController::OnStart() {
  if (m_levelCollection->Levels().empty()) return;
  // `WaitOneFrame` is passed as the routine for the start of loading, and takes one frame to
  // finish.
  sdk::LoadingManager::StartLoading(m_levelCollection->Levels().front(),
                                    {.LoadingScreen = m_splashLoadingScreen, .LoadingStarted = WaitOneFrame});
}

}  // namespace game
