#include "app/app.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/modules.h"
#include "engine/core/application.h"
#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/tasks/tasks.h"
#include "engine/core/text.h"
#include "engine/data/data_files.h"
#include "engine/data/stored_files.h"
#include "engine/scene/scene.h"
#include "platform/player_files.h"
#include "platform/preferences.h"

namespace app {
namespace {

/// The latest time that the game has seen, in universal time, kept with the moments that features store.
constexpr std::string_view kLatestTimeSeenKey = "LatestTimeSeen";

/// Takes the latest time seen from the earlier starts, and keeps it with every moment that a feature stores from now,
/// so that a stored moment is never later than the stamp beside it.
void KeepLatestTimeSeen() {
  platform::Preferences& preferences = platform::GetPreferences();
  const std::string kept = preferences.GetString(kLatestTimeSeenKey);
  if (const std::optional<engine::DateTime> seen = engine::DateTime::ParseIso(kept)) {
    engine::Calendar::Witness(*seen);
  } else if (!kept.empty()) {
    engine::Log::Warning("{} is {}, which is no time: the latest time seen is now", kLatestTimeSeenKey,
                         engine::ForLog(kept));
  }
  const auto text =
      std::make_shared<const std::function<std::string()>>([] { return engine::Calendar::LatestSeen().ToIso() + "Z"; });
  engine::Calendar::SetKeeper([text] { platform::GetPreferences().SetLazyString(kLatestTimeSeenKey, text); });
}

}  // namespace

App::App(const Options& options, std::string browserProgram) {
  engine::DataFiles::SetFolders(options.assetFolders);
  if (options.seed) engine::Random::Seed(*options.seed);
  engine::Tasks::Start();
  RegisterAllTypes();
  platform = std::make_unique<platform::desktop::DesktopPlatform>(options.dataFolder, options.device,
                                                                  std::move(browserProgram));
  world = std::make_unique<engine::World>();
  KeepLatestTimeSeen();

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
  engine::Calendar::SetKeeper({});
  engine::Tasks::Shutdown();
  ShutDownModules();
  world.reset();
}

}  // namespace app
