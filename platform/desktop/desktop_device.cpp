#include "platform/desktop/desktop_device.h"

#include <sys/utsname.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/data/files.h"
#include "platform/desktop/device_profile.h"
#include "platform/desktop/journal.h"

namespace platform::desktop {
namespace {

/// What this device writes: 32 hexadecimal digits. Letters, digits, '-' and '_', up to 64, are taken as they are.
bool IsIdentifier(std::string_view text) {
  constexpr std::size_t kLongest = 64;
  return !text.empty() && text.size() <= kLongest && std::ranges::all_of(text, [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
  });
}

std::string LoadOrMakeIdentifier(const std::filesystem::path& file) {
  const std::optional<std::string> stored = engine::ReadFile(file);
  std::string identifier(engine::Trim(stored.value_or("")));
  if (IsIdentifier(identifier)) return identifier;
  if (!identifier.empty()) {
    std::error_code error;
    const std::optional<std::filesystem::path> aside = engine::SetAside(file, &error);
    engine::Log::Warning("{} holds no device identifier: a new one is made, and the file is {}", file.string(),
                         aside ? "kept as " + aside->filename().string() : "replaced (" + error.message() + ")");
  }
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
