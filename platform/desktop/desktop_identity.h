#pragma once

#include <optional>
#include <string>

#include "platform/identity.h"

namespace platform::desktop {

struct DeviceProfile;
class Journal;

/// Answers from the pool with an id that is derived from the device's own, or with zeros without "trackingEnabled".
class DesktopAdvertisingIdClient final : public AdvertisingIdClient {
 public:
  DesktopAdvertisingIdClient(const DeviceProfile& profile, Journal& journal) : profile(profile), journal(journal) {}

  bool RequestAdvertisingId(std::function<void(const AdvertisingIdInfo&)> onAnswer) override;

  /// Set it to have later requests fail with this text.
  std::optional<std::string> failure;

 private:
  const DeviceProfile& profile;
  Journal& journal;
};

/// Answers from the pool with an id that is derived from the device's own.
class DesktopAppSetIdClient final : public AppSetIdClient {
 public:
  explicit DesktopAppSetIdClient(Journal& journal) : journal(journal) {}

  void RequestAppSetId(std::function<void(const AppSetIdInfo&)> onComplete) override;

  /// Set it to have later requests fail with this text.
  std::optional<std::string> failure;

 private:
  Journal& journal;
};

}  // namespace platform::desktop
