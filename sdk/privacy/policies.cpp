/*
 * Describes the fields of each policy under text names, so that the privacy cache can restore
 * them. The names are literals that nothing ties to the members: renaming a member is harmless,
 * but changing its text makes values stored under the old one unreachable. A new field needs a
 * line here as well.
 */
#include "sdk/privacy/policies.h"

namespace sdk::privacy {

void IdentifiersPolicy::Describe(engine::Type<IdentifiersPolicy>& type) {
  type.Field("CanIdentifyUser", &IdentifiersPolicy::CanIdentifyUser);
}

void ConsentCollectorPolicy::Describe(engine::Type<ConsentCollectorPolicy>& type) {
  // Both consent fields are enums that the cache stores as numbers, so reordering the enumerators
  // would change the meaning of stored values.
  type.Field("AdsTailoringConsentStatus", &ConsentCollectorPolicy::AdsTailoringConsentStatus);
  type.Field("TrackingConsentStatus", &ConsentCollectorPolicy::TrackingConsentStatus);
}

void FirebaseAnalyticsPolicy::Describe(engine::Type<FirebaseAnalyticsPolicy>& type) {
  type.Field("IsAnalyticsCollectionEnabled", &FirebaseAnalyticsPolicy::IsAnalyticsCollectionEnabled);
  type.Field("IsInitializationAllowed", &FirebaseAnalyticsPolicy::IsInitializationAllowed);
}

void FacebookAnalyticsPolicy::Describe(engine::Type<FacebookAnalyticsPolicy>& type) {
  type.Field("IsAdvertiserTrackingEnabled", &FacebookAnalyticsPolicy::IsAdvertiserTrackingEnabled);
  type.Field("IsAutoLogAppEventsEnabled", &FacebookAnalyticsPolicy::IsAutoLogAppEventsEnabled);
  type.Field("IsInitializationAllowed", &FacebookAnalyticsPolicy::IsInitializationAllowed);
}

void AdjustAttributionPolicy::Describe(engine::Type<AdjustAttributionPolicy>& type) {
  type.Field("IsAdPersonalizationGranted", &AdjustAttributionPolicy::IsAdPersonalizationGranted);
  type.Field("IsAdUserDataGranted", &AdjustAttributionPolicy::IsAdUserDataGranted);
  // Needed beside the two grants, because the resolver's `UpdatePolicy` reads this flag from the
  // policy it is given.
  type.Field("IsInitializationAllowed", &AdjustAttributionPolicy::IsInitializationAllowed);
}

}  // namespace sdk::privacy
