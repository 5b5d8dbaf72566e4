/*
 * Starts the Facebook SDK if the privacy policy allows it, keeps its tracking switches in line
 * with the policy, and reports an activation after the start and on each resume that finds the SDK
 * running.
 */
#include "sdk/analytics/vendors/facebook_implementation.h"

#include "platform/vendor_analytics.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/privacy/policies.h"
#include "sdk/privacy/privacy_service_interface.h"

namespace sdk::analytics {

using platform::GetFacebookSdk;
using privacy::FacebookAnalyticsPolicy;
using privacy::IPrivacyService;

void FacebookImplementation::Initialize(OnInitializedCallback onInitialized) {
  // A refusal still calls back, so a caller waiting for the end of the start is not held up.
  if (!IPrivacyService::Instance->Get<FacebookAnalyticsPolicy>().IsInitializationAllowed) {
    if (onInitialized) onInitialized();
    return;
  }
  // The SDK answers later, when this object may be gone; the handler then does nothing.
  GetFacebookSdk().Init([self = engine::Ref(this), onInitialized = std::move(onInitialized)] {
    if (!self) return;
    self->OnStarted();
    if (onInitialized) onInitialized();
  });
}

void FacebookImplementation::OnStarted() {
  // After a failed start nothing is subscribed or activated, and the next resume tries again.
  if (!GetFacebookSdk().IsInitialized()) return;
  engine::Event<>& policiesUpdated = IPrivacyService::Instance->PoliciesUpdated;
  // A resume during a pending start calls Init again, so this method can run twice; the check
  // prevents a double subscription.
  if (!policiesUpdated.IsSubscribed(this)) policiesUpdated.Subscribe(this, &FacebookImplementation::OnPoliciesUpdated);
  // The switches first, or the activation could carry the advertiser id of a user who has refused.
  OnPoliciesUpdated();
  GetFacebookSdk().ActivateApp();
}

void FacebookImplementation::OnPoliciesUpdated() const {
  const auto policy = IPrivacyService::Instance->Get<FacebookAnalyticsPolicy>();
  GetFacebookSdk().SetAutoLogAppEventsEnabled(policy.IsAutoLogAppEventsEnabled);
  GetFacebookSdk().SetAdvertiserTrackingEnabled(policy.IsAdvertiserTrackingEnabled);
  // One policy flag drives both advertiser switches, so they cannot disagree.
  GetFacebookSdk().SetAdvertiserIDCollectionEnabled(policy.IsAdvertiserTrackingEnabled);
}

void FacebookImplementation::OnApplicationPause(bool paused) {
  if (!paused) GetFacebookSdk().IsInitialized() ? GetFacebookSdk().ActivateApp() : Initialize();
}

void FacebookImplementation::ValidateIntegration() {
  const auto logger = LoggerFactory::Create("PelkoGames.PelkoKorvel.FacebookImplementation");
  if (GetFacebookSdk().AppIds().empty()) {
    logger->LogWarning("[Validate Integration] Wrong configuration. Facebook APP_IDs not found");
  } else {
    logger->LogTrace("[Validate Integration] Facebook successfully integrated");
  }
}

}  // namespace sdk::analytics
