/*
 * Derives the two advertising policies from the user's privacy traits. Both start from members
 * that are false and grant something only when the traits permit it.
 */
#include "sdk/ads/mediation/mediation_policies.h"

namespace sdk::ads {

void MaxSdkPolicy::Describe(engine::Type<MaxSdkPolicy>& type) {
  type.Field("HasUserConsent", &MaxSdkPolicy::HasUserConsent);
  type.Field("IsInitializationAllowed", &MaxSdkPolicy::IsInitializationAllowed);
}

MaxSdkPolicy MaxSdkPolicyResolver::Resolve(const privacy::IFlowContext& flowContext) const {
  MaxSdkPolicy policy;
  policy.IsInitializationAllowed = flowContext.Require<privacy::UserAgeTrait>().IsAdult();
  return UpdatePolicy(policy, flowContext.Require<privacy::AdsTailoringConsentTrait>());
}

MaxSdkPolicy MaxSdkPolicyResolver::UpdatePolicy(MaxSdkPolicy policy,
                                                const privacy::AdsTailoringConsentTrait& newConsentValue) const {
  // Without permission to initialize, consent keeps the value it came with. For a minor who
  // consents to tailoring, `Resolve` therefore returns false for both members.
  if (policy.IsInitializationAllowed) policy.HasUserConsent = newConsentValue.Permits();
  return policy;
}

FacebookAppTrackingPolicy FacebookAppTrackingPolicyResolver::Resolve(const privacy::IFlowContext& flowContext) const {
  const bool permitsTracking = flowContext.Require<privacy::TrackingConsentTrait>().Permits();
  // Read before the `&&` below, so a missing age trait fails the resolver even when tracking is
  // denied.
  const bool isAdult = flowContext.Require<privacy::UserAgeTrait>().IsAdult();
  FacebookAppTrackingPolicy policy;
  policy.AdvertiserTrackingEnabled = permitsTracking && isAdult;
  return policy;
}

}  // namespace sdk::ads
