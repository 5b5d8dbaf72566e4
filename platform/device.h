#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/services.h"

namespace platform {

/// The app as its store lists it.
struct AppFacts {
  std::string identifier;
  std::string version;
  std::int64_t versionCode = 0;
  std::string engineVersion;
  bool isDevelopmentBuild = false;
};

struct DeviceFacts {
  std::string model;
  /// The system's name and version, for people to read.
  std::string operatingSystem;
  std::string osVersion;
  /// The same on every launch.
  std::string uniqueIdentifier;
  /// The two capital letters of the user's country.
  std::string region;
};

/// Absolute paths of where the app may write. The files that ship with it are `engine::DataFiles`.
struct Folders {
  std::filesystem::path persistent;
  /// The system may empty it between launches.
  std::filesystem::path cache;
};

/// Who put the app on the device. The names are empty when the system does not say.
struct InstallSource {
  std::string installingPackageName;
  std::string initiatingPackageName;
  std::string originatingPackageName;
  int packageSource = 0;
};

struct ProxySetting {
  std::string host;
  int port = 0;
};

/// What the system tells about itself and the app. Any thread; nothing here fails or waits.
class Device {
 public:
  virtual ~Device() = default;

  virtual const AppFacts& App() const = 0;
  virtual const DeviceFacts& Facts() const = 0;
  virtual const Folders& GetFolders() const = 0;
  virtual InstallSource GetInstallSource() const = 0;
  /// Whether the user has silenced the device's media sound.
  virtual bool IsAudioMuted() const = 0;
  /// The proxy that the user has set for web requests.
  virtual std::optional<ProxySetting> HttpProxy() const = 0;
};

inline Device& GetDevice() { return Installed<Device>(); }

}  // namespace platform
