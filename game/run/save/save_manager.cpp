#include "game/run/save/save_manager.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "game/run/save/migrations.h"
#include "platform/device.h"

namespace game {
namespace {

std::filesystem::path PathOf(std::string_view name) { return platform::GetDevice().GetFolders().persistent / name; }

}  // namespace

void SaveManager::Describe(engine::Type<SaveManager>& type) { type.Order(-2000); }

bool SaveManager::Save(bool forceSave, bool saveTime) {
  const double now = engine::Clock::RealTime();
  if (!forceSave && now <= lastTimeSaved + delayBetweenSaves) return true;
  lastTimeSaved = now;
  if (saveTime) Progress().lastRecordedTime = engine::Clock::Now();
  return saveContainer.Save(PathOf(filename));
}

void SaveManager::Clear() { saveContainer = NewContainer(); }

void SaveManager::OnCreateInstance() {
  GetObject().KeepAcrossScenes();
  Load();
}

void SaveManager::OnUpdate() { Progress().levelDuration += engine::Clock::DeltaTime(); }

SaveContainer SaveManager::NewContainer() {
  SaveContainer container;
  container.appVersion = platform::GetDevice().App().version;
  container.progression.firstLaunchDate = engine::Clock::Now();
  return container;
}

void SaveManager::Load() {
  Clear();
  std::error_code error;
  const bool isFirstLaunch = !std::filesystem::exists(PathOf(filename), error) && !error;
  if (isFirstLaunch || TryLoad(filename)) return;
  if (TryLoad(filenameBackup)) {
    engine::Log::Info("Loaded backup save file");
  } else {
    engine::Log::Error("Neither {} nor {} could be loaded: starting a new game.", filename, filenameBackup);
  }
}

bool SaveManager::TryLoad(std::string_view name) {
  std::optional<SaveContainer> loaded = SaveContainer::Load(PathOf(name));
  if (!loaded) return false;
  saveContainer = std::move(*loaded);
  PatchLoadedSave(saveContainer);
  saveContainer.appVersion = platform::GetDevice().App().version;
  saveContainer.isFirstLaunch = false;
  saveContainer.Save(PathOf(filenameBackup));
  return true;
}

}  // namespace game
