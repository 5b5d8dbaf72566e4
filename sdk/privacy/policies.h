#pragma once

#include "sdk/privacy/contracts/policy.h"
#include "sdk/privacy/contracts/user_traits.h"

// The policies of the SDK's core, analytics and attribution modules.

namespace sdk::privacy {

struct IdentifiersPolicy final : IPolicy {
  bool CanIdentifyUser = false;
};

/// The user's answers as they stand, for the facade's consent queries.
struct ConsentCollectorPolicy final : IPolicy {
  std::optional<std::string> AnalyticsIdentifier() const override { return std::nullopt; }

  privacy::AdsTailoringConsentStatus AdsTailoringConsentStatus = privacy::AdsTailoringConsentStatus::Unavailable;
  privacy::TrackingConsentStatus TrackingConsentStatus = privacy::TrackingConsentStatus::Unavailable;
};

struct FirebaseAnalyticsPolicy final : IPolicy {
  bool IsAnalyticsCollectionEnabled = false;
  bool IsInitializationAllowed = false;
};

struct FacebookAnalyticsPolicy final : IPolicy {
  bool IsAdvertiserTrackingEnabled = false;
  bool IsAutoLogAppEventsEnabled = false;
  bool IsInitializationAllowed = false;
};

struct AdjustAttributionPolicy final : IPolicy {
  bool IsAdPersonalizationGranted = false;
  bool IsAdUserDataGranted = false;
  bool IsInitializationAllowed = false;
};

}  // namespace sdk::privacy
