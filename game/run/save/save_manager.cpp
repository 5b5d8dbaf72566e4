#include "game/run/save/save_manager.h"

#include <fmt/format.h>

#include "engine/core/calendar.h"
#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/data/files.h"
#include "engine/data/stored_files.h"
#include "game/run/save/migrations.h"
#include "game/run/save/save_xml.h"
#include "platform/device.h"
#include "platform/player_files.h"

namespace game {
namespace {

struct SaveState {
  SaveContainer container;
  /// `Clock::RealTime` of the last save, for the delay of unforced ones.
  double lastTimeSaved = 0;
  /// `Clock::RealTime` of the last commit of a run in progress.
  double lastRunCommit = 0;
  engine::Event<> beforeCommit;
};

SaveState& State() { return engine::Global<SaveState>(); }

std::filesystem::path PathOf(std::string_view name) { return platform::GetDevice().GetFolders().persistent / name; }

/// A file that holds no save of this form may come from a later version: it gets a name that nothing writes, and is
/// kept for a version that can read it. It stays in its place too until the next commit replaces it, so that a kill
/// before that commit finds it again, and so the backup's save, rather than no save and a new game.
void SetAside(std::string_view name) {
  std::error_code error;
  if (const std::optional<std::filesystem::path> aside = engine::KeepAside(PathOf(name), &error)) {
    return engine::Log::Warning("{} cannot be read: it is kept as {}", name, aside->filename().string());
  }
  engine::Log::Error("{} cannot be read, nor kept aside: {}", name, error.message());
}

/// A number that the next load would mend is a fault of the game, such as a grant that goes below zero: it is mended
/// before it reaches the disk, as the load would, so that memory and the file agree, and told.
void KeepWithinRanges() {
  std::vector<std::string> problems;
  KeepInRanges(engine::TypeOf<SaveContainer>(), &SaveManager::saveContainer(), problems);
  for (const std::string& problem : problems) {
    engine::Log::Error("{} is not written as it was: {}", SaveManager::filename, problem);
  }
}

/// A moment of the save later than the latest time seen cannot have been written by the game: it is damage, and is
/// mended to now. Any other stays as it is, however far after now: what counts from it waits for the clock.
void MendMoments(SaveContainer& container, std::string_view name) {
  SaveContainer::Progression& progression = container.progression;
  const auto mend = [name](engine::LocalTime& moment, std::string_view field) {
    if (moment != engine::LocalTime::Min()) engine::Calendar::Mend(moment, fmt::format("{}: {}", name, field));
  };
  mend(progression.firstLaunchDate, "progression.firstLaunchDate");
  mend(progression.lastRecordedTime, "progression.lastRecordedTime");
  mend(progression.lastClaimDate, "progression.lastClaimDate");
  for (std::size_t slot = 0; slot < progression.expeditionDatas.size(); ++slot) {
    mend(progression.expeditionDatas[slot].startTime, fmt::format("progression.expeditionDatas[{}].startTime", slot));
  }
  mend(container.iAP.lastVIPDailyClaimed, "iAP.lastVIPDailyClaimed");
  // A game first launched while the device's clock read no time is installed at the first start whose clock does.
  if (progression.firstLaunchDate == engine::LocalTime::Min())
    progression.firstLaunchDate = SaveContainer::FirstLaunchNow();
}

}  // namespace

void SaveManager::Describe(engine::Type<SaveManager>& type) { type.Order(-2000); }

SaveContainer& SaveManager::saveContainer() { return State().container; }

bool SaveManager::Save(bool forceSave, bool saveTime) {
  const double now = engine::Clock::RealTime();
  if (!forceSave && now <= State().lastTimeSaved + delayBetweenSaves) return true;
  State().lastTimeSaved = now;
  // The time away counts from the latest time recorded, so that setting the clock back and forth pays nothing again.
  if (saveTime) engine::Calendar::Stamp(Progress().lastRecordedTime);
  platform::GetPlayerFiles().Changed();
  return platform::GetPlayerFiles().CommitAndWait();
}

void SaveManager::Commit() { platform::GetPlayerFiles().Changed(/*thisFrame=*/true); }

engine::Event<>& SaveManager::BeforeCommit() { return State().beforeCommit; }

void SaveManager::Clear() { saveContainer() = NewContainer(); }

void SaveManager::OnCreateInstance() {
  GetObject().KeepAcrossScenes();
  Load();
  platform::GetPlayerFiles().Add(std::string(filename), [] {
    State().beforeCommit.Raise();
    KeepWithinRanges();
    return saveContainer().ToXml();
  });
}

void SaveManager::OnDestroy() {
  if (Instance() == this) platform::GetPlayerFiles().Remove(filename);
}

void SaveManager::OnUpdate() {
  Progress().levelDuration += engine::Clock::DeltaTime();
  const double now = engine::Clock::RealTime();
  if (Progress().IsInGame() && now - State().lastRunCommit >= kRunCommitSeconds) {
    State().lastRunCommit = now;
    Commit();
  }
}

SaveContainer SaveManager::NewContainer() {
  SaveContainer container;
  container.appVersion = platform::GetDevice().App().version;
  container.progression.firstLaunchDate = SaveContainer::FirstLaunchNow();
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
  bool isForeign = false;
  std::optional<SaveContainer> loaded = SaveContainer::Load(PathOf(name), &isForeign);
  if (isForeign) SetAside(name);
  if (!loaded) return false;
  SaveContainer& container = saveContainer();
  container = std::move(*loaded);
  PatchLoadedSave(container);
  // A data folder from before the latest time seen: the time last recorded and the trips' starts stand for it.
  engine::Calendar::WitnessStored(container.progression.lastRecordedTime.At());
  for (const ExpeditionData& trip : container.progression.expeditionDatas) {
    if (trip.expeditionLaunched) engine::Calendar::WitnessStored(trip.startTime.At());
  }
  MendMoments(container, name);
  container.appVersion = platform::GetDevice().App().version;
  container.isFirstLaunch = false;
  container.Save(PathOf(filenameBackup));
  return true;
}

}  // namespace game
