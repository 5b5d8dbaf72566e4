#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/services.h"

// The analytics vendors. Main thread only; each callback comes exactly once, later, on the main thread.
namespace platform {

/// Analytics and crash reports.
class FirebaseSdk {
 public:
  using Parameters = std::vector<std::pair<std::string_view, std::variant<std::string, std::int64_t, double>>>;

  static constexpr std::string_view EventPostScore = "post_score";
  static constexpr std::string_view EventEarnVirtualCurrency = "earn_virtual_currency";
  static constexpr std::string_view EventSpendVirtualCurrency = "spend_virtual_currency";
  static constexpr std::string_view ParameterAdFormat = "ad_format";
  static constexpr std::string_view ParameterAdPlatform = "ad_platform";
  static constexpr std::string_view ParameterAdSource = "ad_source";
  static constexpr std::string_view ParameterAdUnitName = "ad_unit_name";
  static constexpr std::string_view ParameterCurrency = "currency";
  static constexpr std::string_view ParameterItemCategory = "item_category";
  static constexpr std::string_view ParameterItemID = "item_id";
  static constexpr std::string_view ParameterQuantity = "quantity";
  static constexpr std::string_view ParameterValue = "value";

  virtual ~FirebaseSdk() = default;

  /// Answers with the name of what is wrong, or with nothing when the SDK can be used.
  virtual void CheckAndFixDependenciesAsync(std::function<void(std::optional<std::string> problem)> onAnswer) = 0;
  /// Otherwise it logs errors only.
  virtual void SetDebugLogging(bool enabled) = 0;
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(std::string_view name, const Parameters& parameters) = 0;
  /// Goes into every later crash report.
  virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
};

/// Counts activations of the app.
class FacebookSdk {
 public:
  virtual ~FacebookSdk() = default;

  /// Afterwards `IsInitialized` tells whether it worked.
  virtual void Init(std::function<void()> onComplete) = 0;
  virtual bool IsInitialized() const = 0;
  virtual std::vector<std::string> AppIds() const = 0;
  virtual void ActivateApp() = 0;
  virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
  virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
  virtual void SetAdvertiserIDCollectionEnabled(bool enabled) = 0;
};

inline FirebaseSdk& GetFirebaseSdk() { return Installed<FirebaseSdk>(); }
inline FacebookSdk& GetFacebookSdk() { return Installed<FacebookSdk>(); }

}  // namespace platform
