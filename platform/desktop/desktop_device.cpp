#include "platform/desktop/desktop_device.h"

#include <sys/utsname.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/data/files.h"
#include "platform/desktop/device_profile.h"
#include "platform/desktop/journal.h"

namespace platform::desktop {
namespace {

std::string LoadOrMakeIdentifier(const std::filesystem::path& file) {
  std::string identifier(engine::Trim(engine::ReadFile(file).value_or("")));
  if (!identifier.empty()) return identifier;
  identifier = engine::ReplaceAll(engine::NewGuid(), "-", "");
  std::error_code error;
  if (!engine::ReplaceFile(file, identifier, &error)) {
    engine::Log::Warning("The device identifier cannot be kept in {}: {}", file.string(), error.message());
  }
  return identifier;
}

}  // namespace

DesktopDevice::DesktopDevice(const std::filesystem::path& dataFolder, const DeviceProfile& profile) {
  utsname system{};
  ::uname(&system);
  app = {.identifier = "games.pelko.boltrush",
         .version = APP_VERSION,
         .versionCode = APP_VERSION_CODE,
         .engineVersion = APP_VERSION,
         .isDevelopmentBuild = profile.developmentBuild};
  facts = {.model = profile.model,
           .operatingSystem = std::string(system.sysname) + ' ' + system.release,
           .osVersion = system.release,
           .uniqueIdentifier = LoadOrMakeIdentifier(dataFolder / "device-id"),
           .region = profile.region};
  folders = {.persistent = dataFolder, .cache = dataFolder / "cache"};
}

void DesktopHaptics::PlayLightPulse() { journal.Record("haptics", "PlayLightPulse"); }

}  // namespace platform::desktop
