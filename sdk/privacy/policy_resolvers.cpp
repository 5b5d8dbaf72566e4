/*
 * Computes each policy from the traits that the flow has collected. `Require` throws when a trait
 * is missing, so a resolver gives either a complete policy or none. Where ads-tailoring consent
 * matters, `Resolve` sets the other fields and leaves that part to `UpdatePolicy`, which also
 * serves a later change of consent, so both paths apply the same rule.
 */
#include "sdk/privacy/policy_resolvers.h"

namespace sdk::privacy {

IdentifiersPolicy IdentifiersPolicyResolver::Resolve(const IFlowContext& flowContext) const {
  IdentifiersPolicy policy;
  // `Permits` is false only for `Denied`, so an `Unavailable` status still allows identification.
  policy.CanIdentifyUser = flowContext.Require<TrackingConsentTrait>().Permits();
  return policy;
}

ConsentCollectorPolicy ConsentCollectorPolicyResolver::Resolve(const IFlowContext& flowContext) const {
  ConsentCollectorPolicy policy;
  policy.TrackingConsentStatus = flowContext.Require<TrackingConsentTrait>().Status;
  return UpdatePolicy(policy, flowContext.Require<AdsTailoringConsentTrait>());
}

// Stores the raw status, not `Permits()`, so `Unavailable` and `Granted` stay distinguishable
// here.
ConsentCollectorPolicy ConsentCollectorPolicyResolver::UpdatePolicy(ConsentCollectorPolicy policy,
                                                                    const AdsTailoringConsentTrait& ads) const {
  policy.AdsTailoringConsentStatus = ads.Status;
  return policy;
}

FirebaseAnalyticsPolicy FirebaseAnalyticsPolicyResolver::Resolve(const IFlowContext& flowContext) const {
  FirebaseAnalyticsPolicy policy;
  policy.IsInitializationAllowed = flowContext.Require<UserAgeTrait>().IsAdult();
  // `Require` stands first in the condition, so a missing tracking trait throws even when the age
  // alone would give false.
  policy.IsAnalyticsCollectionEnabled =
      flowContext.Require<TrackingConsentTrait>().Permits() && policy.IsInitializationAllowed;
  return policy;
}

FacebookAnalyticsPolicy FacebookAnalyticsPolicyResolver::Resolve(const IFlowContext& flowContext) const {
  FacebookAnalyticsPolicy policy;
  policy.IsInitializationAllowed = flowContext.Require<UserAgeTrait>().IsAdult();
  policy.IsAutoLogAppEventsEnabled =
      flowContext.Require<TrackingConsentTrait>().Permits() && policy.IsInitializationAllowed;
  // Must come after `IsInitializationAllowed` is set, since `UpdatePolicy` reads it. At age 16,
  // with tracking `Unavailable` and ads `Denied`, the result allows initialization and event
  // logging but not advertiser tracking.
  return UpdatePolicy(policy, flowContext.Require<AdsTailoringConsentTrait>());
}

FacebookAnalyticsPolicy FacebookAnalyticsPolicyResolver::UpdatePolicy(FacebookAnalyticsPolicy policy,
                                                                      const AdsTailoringConsentTrait& ads) const {
  // Below the age limit the flag is not touched. At age 15 it keeps its default false even if the
  // ads consent is `Granted`.
  if (policy.IsInitializationAllowed) policy.IsAdvertiserTrackingEnabled = ads.Permits();
  return policy;
}

AdjustAttributionPolicy AdjustAttributionPolicyResolver::Resolve(const IFlowContext& flowContext) const {
  AdjustAttributionPolicy policy;
  policy.IsInitializationAllowed = flowContext.Require<UserAgeTrait>().IsAdult();
  // User data follows the tracking consent, personalization the ads consent, so a later ads change
  // leaves this grant as it is.
  policy.IsAdUserDataGranted = flowContext.Require<TrackingConsentTrait>().Permits() && policy.IsInitializationAllowed;
  return UpdatePolicy(policy, flowContext.Require<AdsTailoringConsentTrait>());
}

AdjustAttributionPolicy AdjustAttributionPolicyResolver::UpdatePolicy(AdjustAttributionPolicy policy,
                                                                      const AdsTailoringConsentTrait& ads) const {
  // The same age gate as for Facebook: when initialization is not allowed, new consent cannot
  // switch personalization on.
  if (policy.IsInitializationAllowed) policy.IsAdPersonalizationGranted = ads.Permits();
  return policy;
}

}  // namespace sdk::privacy
