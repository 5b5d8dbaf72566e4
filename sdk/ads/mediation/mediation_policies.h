#pragma once

#include "engine/data/type.h"
#include "sdk/privacy/contracts/policy.h"
#include "sdk/privacy/contracts/policy_resolver.h"
#include "sdk/privacy/contracts/user_traits.h"

// A missing trait fails either resolver, and the privacy service then takes the policy that allows nothing.

namespace sdk::ads {

struct MaxSdkPolicy final : privacy::IPolicy {
  static void Describe(engine::Type<MaxSdkPolicy>& type);

  bool HasUserConsent = false;
  bool IsInitializationAllowed = false;
};

class MaxSdkPolicyResolver final : public privacy::PolicyResolver<MaxSdkPolicy>,
                                   public privacy::SupportsAdsTailoringManagement<MaxSdkPolicy> {
 public:
  MaxSdkPolicy Resolve(const privacy::IFlowContext& flowContext) const override;
  MaxSdkPolicy UpdatePolicy(MaxSdkPolicy policy,
                            const privacy::AdsTailoringConsentTrait& newConsentValue) const override;
};

/// Its member is not described, so it is neither cached nor reported.
struct FacebookAppTrackingPolicy final : privacy::IPolicy {
  bool AdvertiserTrackingEnabled = false;
};

class FacebookAppTrackingPolicyResolver final : public privacy::PolicyResolver<FacebookAppTrackingPolicy> {
 public:
  FacebookAppTrackingPolicy Resolve(const privacy::IFlowContext& flowContext) const override;
};

}  // namespace sdk::ads
