#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/stored_files.h"
#include "platform/desktop/device_profile.h"
#include "platform/desktop/journal.h"
#include "platform/services.h"

namespace platform::desktop {

class DesktopNetwork;

/// Installs a stand-in for every platform service while it exists. Make it on the main thread before anything uses
/// a service, and destroy it after `engine::Tasks::Shutdown` and after the world.
class DesktopPlatform {
 public:
  /// `browserProgram` opens web addresses: "xdg-open" when a person plays, empty when nobody watches.
  DesktopPlatform(const std::filesystem::path& dataFolder, DeviceProfile profile, std::string browserProgram = {});
  DesktopPlatform(const DesktopPlatform&) = delete;
  ~DesktopPlatform();

  /// Stand-ins look up their behaviour here at each call, so a test may change it in between, on the main thread.
  DeviceProfile& Profile() { return profile; }
  /// Makes the network come and go.
  void SetOnline(bool online);

  /// Makes a `StandIn` and installs it as the `Service`, in place of any earlier one, until the platform ends.
  template <class Service, class StandIn, class... Args>
  StandIn& Install(Args&&... args) {
    const auto standIn = std::make_shared<StandIn>(std::forward<Args>(args)...);
    owned.push_back(standIn);
    owned.push_back(std::make_shared<Installation<Service>>(*standIn));
    return *standIn;
  }

 private:
  std::filesystem::path dataFolder;
  DeviceProfile profile;
  Journal journal;
  /// Before the preferences, which are one of its files, and after everything that may change them.
  engine::StoredFiles playerFiles;
  Installation<engine::StoredFiles> playerFilesInstallation;
  Installation<const Endpoints> endpoints;
  DesktopNetwork* network = nullptr;
  std::vector<std::shared_ptr<void>> owned;
};

}  // namespace platform::desktop
