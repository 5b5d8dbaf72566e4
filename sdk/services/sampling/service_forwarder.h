/*
 * Common base of the service wrappers, which inherit its constructor, override the calls they
 * change and reach the service through `wrapped`. `Contract` is what callers see and `Wrapped` is
 * what stands behind it; the two may differ, as with an `AnalyticsBase` over an `IAnalytics`.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

namespace sdk {

/// A `Contract` that passes the operations of `ICollectedService` on to the service that it wraps.
template <class Contract, class Wrapped>
class ServiceForwarder : public Contract {
 public:
  // The service must not be null, since the forwarding calls do not check it.
  explicit ServiceForwarder(std::shared_ptr<Wrapped> service) : wrapped(std::move(service)) {}

  std::string ServiceName() const override { return wrapped->ServiceName(); }
  bool SupportsEditor() const override { return wrapped->SupportsEditor(); }
  void OnApplicationPause(bool paused) override { wrapped->OnApplicationPause(paused); }
  void ValidateIntegration() override { wrapped->ValidateIntegration(); }
  void SetUserIsAboveRequiredAge(bool consent) override { wrapped->SetUserIsAboveRequiredAge(consent); }
  void SetTermsAndConditionsAcceptance(bool consent) override { wrapped->SetTermsAndConditionsAcceptance(consent); }
  void SetAnalyticsTrackingConsentGranted(bool consent) override {
    wrapped->SetAnalyticsTrackingConsentGranted(consent);
  }
  void SetTailoredAdsConsentGranted(bool consent) override { wrapped->SetTailoredAdsConsentGranted(consent); }

 protected:
  // Shared ownership keeps the service alive at least as long as its wrapper.
  std::shared_ptr<Wrapped> wrapped;
};

}  // namespace sdk
