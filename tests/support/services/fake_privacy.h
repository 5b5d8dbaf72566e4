#pragma once

#include <map>
#include <memory>
#include <stdexcept>

#include "sdk/privacy/policies.h"
#include "sdk/privacy/privacy_service_interface.h"

namespace tests {

/// Serves the policies that the test puts in, once its flow has run. At first the user has agreed to everything.
class FakePrivacy final : public sdk::privacy::IPrivacyService {
 public:
  FakePrivacy() {
    Policy<sdk::privacy::IdentifiersPolicy>().CanIdentifyUser = true;
    auto& consents = Policy<sdk::privacy::ConsentCollectorPolicy>();
    consents.AdsTailoringConsentStatus = sdk::privacy::AdsTailoringConsentStatus::Granted;
    consents.TrackingConsentStatus = sdk::privacy::TrackingConsentStatus::Granted;
  }

  /// The stored policy, made on first use.
  template <class T>
  T& Policy() {
    auto& policy = policies[&engine::TypeOf<T>()];
    if (!policy) policy = std::make_unique<T>();
    return static_cast<T&>(*policy);
  }

  bool ArePoliciesReady() const override { return isReady; }
  bool IsAdsTailoringConsentManagementRequired() const override { return isManagementRequired; }
  engine::Task<> InitializeAsync() override { return engine::CompletedTask(); }
  engine::Task<> RunFlowIfNeededAsync() override {
    co_await consentForm;
    isReady = true;
    PoliciesUpdated.Raise();
  }
  engine::Task<> ShowAdsTailoringConsentManagementWindowAsync() override {
    co_await engine::NextPump();
    PoliciesUpdated.Raise();
  }

  engine::Task<> consentForm = engine::CompletedTask();  ///< The flow waits for it.
  bool isReady = false;
  bool isManagementRequired = false;

 private:
  const sdk::privacy::IPolicy& GetPolicy(const engine::TypeInfo& policyType) const override {
    if (!isReady) throw std::logic_error("Policies are not ready.");
    return *policies.at(&policyType);
  }

  std::map<const engine::TypeInfo*, std::unique_ptr<sdk::privacy::IPolicy>> policies;
};

}  // namespace tests
