#include "app/app.h"

#include "app/modules.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/tasks/tasks.h"
#include "engine/data/data_files.h"
#include "engine/data/stored_files.h"
#include "engine/scene/scene.h"
#include "platform/player_files.h"

namespace app {

App::App(const Options& options, std::string browserProgram) {
  engine::DataFiles::SetFolders(options.assetFolders);
  if (options.seed) engine::Random::Seed(*options.seed);
  engine::Tasks::Start();
  RegisterAllTypes();
  platform = std::make_unique<platform::desktop::DesktopPlatform>(options.dataFolder, options.device,
                                                                  std::move(browserProgram));
  world = std::make_unique<engine::World>();

  RunPhase(StartUpPhase::kSubsystemRegistration);
  RunPhase(StartUpPhase::kAfterModulesLoaded);
  RunPhase(StartUpPhase::kBeforeSplashScreen);
  RunPhase(StartUpPhase::kBeforeSceneLoad);
  hasStarted = engine::Scenes::Load(0).Succeeded();
  if (hasStarted) RunPhase(StartUpPhase::kAfterSceneLoad);
}

void App::Step() {
  world->Step();
  platform::GetPlayerFiles().CommitChanges();
}

App::~App() {
  engine::Application::Quit();
  engine::Tasks::Shutdown();
  ShutDownModules();
  world.reset();
}

}  // namespace app
