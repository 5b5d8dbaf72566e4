#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/services.h"

// The system's ids for advertising and analytics. Call on the main thread; each request that was accepted is answered
// exactly once, later, on any thread.

namespace platform {

struct AdvertisingIdInfo {
  /// All zeros while the user has tracking turned off.
  std::string id;
  bool isTrackingEnabled = false;
  /// Absent on success.
  std::optional<std::string> error;
};

/// On Android: "getAdvertisingIdInfo" and "getId" of "com.google.android.gms.ads.identifier.AdvertisingIdClient".
class AdvertisingIdClient {
 public:
  virtual ~AdvertisingIdClient() = default;

  /// False, and no answer, when the device has no such id.
  virtual bool RequestAdvertisingId(std::function<void(const AdvertisingIdInfo&)> onAnswer) = 0;
};

struct AppSetIdInfo {
  /// The same for all apps of one publisher on this device.
  std::string id;
  /// Absent on success.
  std::optional<std::string> error;
};

/// On Android: "getClient", "getAppSetIdInfo" and "addOnCompleteListener" of "com.google.android.gms.appset.AppSet".
class AppSetIdClient {
 public:
  virtual ~AppSetIdClient() = default;

  virtual void RequestAppSetId(std::function<void(const AppSetIdInfo&)> onComplete) = 0;
};

inline AdvertisingIdClient& GetAdvertisingIdClient() { return Installed<AdvertisingIdClient>(); }
inline AppSetIdClient& GetAppSetIdClient() { return Installed<AppSetIdClient>(); }

}  // namespace platform
