#include "app/app.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/modules.h"
#include "engine/core/application.h"
#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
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
/// The zones that the moments stored as bare wall times were written in.
constexpr std::string_view kZonesKey = "LatestTimeSeenZones";
/// The moments of pauses and resumes that the SDK keeps, as texts of Unix seconds: where a data folder from before the
/// latest time seen has none, they stand for it, with the save's.
constexpr std::array<std::string_view, 2> kStoredMomentKeys = {
    "dar.urezuzivod.oreroruzari.last_application_pause_timestamp",
    "dar.urezuzivod.oreroruzari.last_application_resume_timestamp"};

/// Takes the latest time seen from the earlier starts, and keeps it with every moment that a feature stores from now,
/// so that a stored moment is never later than the stamp beside it.
void KeepLatestTimeSeen() {
  platform::Preferences& preferences = platform::GetPreferences();
  const std::string kept = preferences.GetString(kLatestTimeSeenKey);
  const std::optional<engine::Instant> seen = engine::Instant::ParseIso(kept);
  if (!seen && !kept.empty()) {
    engine::Log::Warning("{} is {}, which is no time: the latest time seen is taken from the stored moments",
                         kLatestTimeSeenKey, engine::ForLog(kept));
  }
  engine::Calendar::RestoreLatestSeen(seen);
  for (const std::string_view key : kStoredMomentKeys) {
    if (const auto seconds = engine::ParseNumber<std::int64_t>(preferences.GetString(key))) {
      engine::Calendar::WitnessStored(engine::Instant::FromUnixSeconds(*seconds));
    }
  }
  engine::Calendar::RestoreKeptZones(preferences.GetString(kZonesKey));
  const auto text =
      std::make_shared<const std::function<std::string()>>([] { return engine::Calendar::LatestSeen().ToIso(); });
  const auto zones = std::make_shared<const std::function<std::string()>>([] { return engine::Calendar::KeptZones(); });
  engine::Calendar::SetKeeper([text, zones] {
    platform::Preferences& preferences = platform::GetPreferences();
    preferences.SetLazyString(kLatestTimeSeenKey, text);
    if (!engine::Calendar::KeptZones().empty()) preferences.SetLazyString(kZonesKey, zones);
  });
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
