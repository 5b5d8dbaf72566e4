/*
 * Declares one resolver for each of five policies; a resolver makes its policy from the traits
 * that the flow context holds. Three of them can also rework an existing policy after the user has
 * changed the ads consent, and PrivacyService finds those by a dynamic cast to the management
 * interface. The other two policies change only when the whole flow runs again. The service uses
 * one resolver for each policy type and logs an error when it finds more.
 */
#pragma once

#include "sdk/privacy/contracts/policy_resolver.h"
#include "sdk/privacy/policies.h"

// A consent permits unless it was denied. The identifiers aside, nothing is allowed for a minor.
namespace sdk::privacy {

class IdentifiersPolicyResolver final : public PolicyResolver<IdentifiersPolicy> {
 public:
  IdentifiersPolicy Resolve(const IFlowContext& flowContext) const override;
};

class ConsentCollectorPolicyResolver final : public PolicyResolver<ConsentCollectorPolicy>,
                                             public SupportsAdsTailoringManagement<ConsentCollectorPolicy> {
 public:
  ConsentCollectorPolicy Resolve(const IFlowContext& flowContext) const override;
  // The policy comes in by value and goes back changed; the service puts the result in place of
  // its stored object, which is const.
  ConsentCollectorPolicy UpdatePolicy(ConsentCollectorPolicy policy,
                                      const AdsTailoringConsentTrait& ads) const override;
};

class FirebaseAnalyticsPolicyResolver final : public PolicyResolver<FirebaseAnalyticsPolicy> {
 public:
  FirebaseAnalyticsPolicy Resolve(const IFlowContext& flowContext) const override;
};

class FacebookAnalyticsPolicyResolver final : public PolicyResolver<FacebookAnalyticsPolicy>,
                                              public SupportsAdsTailoringManagement<FacebookAnalyticsPolicy> {
 public:
  FacebookAnalyticsPolicy Resolve(const IFlowContext& flowContext) const override;
  FacebookAnalyticsPolicy UpdatePolicy(FacebookAnalyticsPolicy policy,
                                       const AdsTailoringConsentTrait& ads) const override;
};

class AdjustAttributionPolicyResolver final : public PolicyResolver<AdjustAttributionPolicy>,
                                              public SupportsAdsTailoringManagement<AdjustAttributionPolicy> {
 public:
  AdjustAttributionPolicy Resolve(const IFlowContext& flowContext) const override;
  AdjustAttributionPolicy UpdatePolicy(AdjustAttributionPolicy policy,
                                       const AdsTailoringConsentTrait& ads) const override;
};

}  // namespace sdk::privacy
