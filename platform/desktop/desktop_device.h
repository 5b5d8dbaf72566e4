#pragma once

#include <atomic>
#include <filesystem>

#include "platform/device.h"
#include "platform/haptics.h"
#include "platform/network.h"

namespace platform::desktop {

struct DeviceProfile;
class Journal;

/// The device that a profile describes. It was installed by no store and uses no proxy.
/// Its identifier is made on the first launch and kept in the data folder.
class DesktopDevice : public Device {
 public:
  DesktopDevice(const std::filesystem::path& dataFolder, const DeviceProfile& profile);

  const AppFacts& App() const override { return app; }
  const DeviceFacts& Facts() const override { return facts; }
  const Folders& GetFolders() const override { return folders; }
  InstallSource GetInstallSource() const override { return {}; }
  /// A desktop has no mute switch that an app can read.
  bool IsAudioMuted() const override { return false; }
  std::optional<ProxySetting> HttpProxy() const override { return std::nullopt; }

 private:
  AppFacts app;
  DeviceFacts facts;
  Folders folders;
};

/// A network that is there or not as it is told.
class DesktopNetwork final : public Network {
 public:
  explicit DesktopNetwork(bool online) : online(online) {}

  void SetOnline(bool value) { online = value; }
  Reachability GetReachability() const override {
    return online ? Reachability::kViaLocalNetwork : Reachability::kNotReachable;
  }

 private:
  std::atomic<bool> online;
};

/// Pulses show only in the journal.
class DesktopHaptics final : public Haptics {
 public:
  explicit DesktopHaptics(Journal& journal) : journal(journal) {}

  void PlayLightPulse() override;

 private:
  Journal& journal;
};

}  // namespace platform::desktop
