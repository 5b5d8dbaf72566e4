/*
 * Holds the outcome of the privacy flow, one struct for each module that has to obey it. A
 * resolver starts from the defaults and raises single flags, and `Describe` lists the fields for
 * the cache.
 */
#pragma once

#include "engine/data/type.h"
#include "sdk/privacy/contracts/policy.h"
#include "sdk/privacy/contracts/user_traits.h"

// The policies of the SDK's core, analytics and attribution modules.

namespace sdk::privacy {

struct IdentifiersPolicy final : IPolicy {
  static void Describe(engine::Type<IdentifiersPolicy>& type);

  // Follows the tracking consent alone; age plays no part, unlike in the three module policies
  // below.
  bool CanIdentifyUser = false;
};

/// The user's answers as they stand, for the facade's consent queries.
struct ConsentCollectorPolicy final : IPolicy {
  static void Describe(engine::Type<ConsentCollectorPolicy>& type);

  // Opts out of the name that `IPolicy` would derive, so this policy has no analytics identifier.
  std::optional<std::string> AnalyticsIdentifier() const override { return std::nullopt; }

  // The member has the name of its own enum, so the type must be written with `privacy::` to stay
  // distinct from it.
  privacy::AdsTailoringConsentStatus AdsTailoringConsentStatus = privacy::AdsTailoringConsentStatus::Unavailable;
  privacy::TrackingConsentStatus TrackingConsentStatus = privacy::TrackingConsentStatus::Unavailable;
};

struct FirebaseAnalyticsPolicy final : IPolicy {
  static void Describe(engine::Type<FirebaseAnalyticsPolicy>& type);

  // As resolved, true only if `IsInitializationAllowed` is true too.
  bool IsAnalyticsCollectionEnabled = false;
  bool IsInitializationAllowed = false;
};

struct FacebookAnalyticsPolicy final : IPolicy {
  static void Describe(engine::Type<FacebookAnalyticsPolicy>& type);

  // The one flag here that follows the ads-tailoring consent and can change after the flow.
  bool IsAdvertiserTrackingEnabled = false;
  bool IsAutoLogAppEventsEnabled = false;
  bool IsInitializationAllowed = false;
};

struct AdjustAttributionPolicy final : IPolicy {
  static void Describe(engine::Type<AdjustAttributionPolicy>& type);

  bool IsAdPersonalizationGranted = false;
  bool IsAdUserDataGranted = false;
  bool IsInitializationAllowed = false;
};

}  // namespace sdk::privacy
