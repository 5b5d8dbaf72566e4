/*
 * Collects the facts about app and device into one immutable object and shares it across the
 * process. The first call to `Active` reads the platform unless `SetActive` or `Initialize` has
 * already filled the slot. A later `SetActive` swaps the whole object, so a reader that holds the
 * old pointer keeps a consistent set.
 */
#include "sdk/foundation/app/application_info.h"

#include "engine/core/global.h"

#include "engine/core/number_text.h"
#include "engine/data/data_files.h"
#include "platform/device.h"
#include "sdk/foundation/shared_slot.h"

namespace sdk {
namespace {

// The local struct gives the slot a type of its own, so code elsewhere cannot name the same
// global.
SharedSlot<const ApplicationFacts>& ActiveSlot() {
  struct KeptSlot {
    SharedSlot<const ApplicationFacts> slot;
  };
  auto* const slot = &engine::Global<KeptSlot>().slot;
  return *slot;
}

// The last data folder wins, with "data" as the fallback. A relative path is resolved against the
// working directory: "data" under /app gives "/app/data".
std::string BuiltInFolder() {
  const auto& folders = engine::DataFiles::Folders();
  return std::filesystem::absolute(folders.empty() ? "data" : folders.back()).lexically_normal();
}

}  // namespace

ApplicationFacts ApplicationFacts::FromDevice() {
  const platform::Device& device = platform::GetDevice();
  // The initializers must keep the order of the declarations. Fields left out, such as `IsEditor`
  // and `UserAgent`, keep their defaults.
  return {.IsDevelopmentBuild = device.App().isDevelopmentBuild,
          .PersistentDataPath = device.GetFolders().persistent,
          .StreamingAssetsPath = BuiltInFolder(),
          .TemporaryCachePath = device.GetFolders().cache,
          .EngineVersion = device.App().engineVersion,
          .ApplicationVersion = device.App().version,
          .ApplicationBuildNumber = engine::NumberText(device.App().versionCode),
          .ApplicationIdentifier = device.App().identifier,
          .DeviceOs = device.Facts().operatingSystem,
          .DeviceOsVersion = device.Facts().osVersion,
          .DeviceModel = device.Facts().model,
          .DeviceUniqueIdentifier = device.Facts().uniqueIdentifier,
          .RegionInfo = device.Facts().region};
}

void ApplicationInfo::Initialize() { SetActive(ApplicationFacts::FromDevice()); }

std::shared_ptr<const ApplicationFacts> ApplicationInfo::Active() {
  if (!ActiveSlot().Get()) Initialize();
  return ActiveSlot().Get();
}

void ApplicationInfo::SetActive(ApplicationFacts facts) {
  ActiveSlot().Set(std::make_shared<const ApplicationFacts>(std::move(facts)));
}

}  // namespace sdk
