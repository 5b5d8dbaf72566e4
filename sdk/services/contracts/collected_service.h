#pragma once

#include <functional>
#include <string>

namespace sdk {

/// A service calls it once, on the main thread, when its start is over, even if it stays inactive. May be empty.
/// A service that never calls it holds up all ads until the grace period ends.
using OnInitializedCallback = std::function<void()>;

struct InAppPurchaseData {
  std::string ProductId;
  std::string Currency;
  double Price = 0;
  std::string TransactionId;
};

/// What the analytics and attribution services have in common. All their operations are called on the main thread.
class ICollectedService {
 public:
  virtual ~ICollectedService() = default;

  /// For messages: the name under which the class is registered.
  virtual std::string ServiceName() const;
  /// Whether the service is collected when the app runs in an editor.
  virtual bool SupportsEditor() const { return false; }
  virtual void OnApplicationPause(bool /*paused*/) {}
  /// Logs whether the service is set up correctly.
  virtual void ValidateIntegration() {}

  // The user's consents, sent once, when the SDK becomes initialized.
  virtual void SetUserIsAboveRequiredAge(bool /*consent*/) {}
  virtual void SetTermsAndConditionsAcceptance(bool /*consent*/) {}
  virtual void SetAnalyticsTrackingConsentGranted(bool /*consent*/) {}
  virtual void SetTailoredAdsConsentGranted(bool /*consent*/) {}
};

}  // namespace sdk
