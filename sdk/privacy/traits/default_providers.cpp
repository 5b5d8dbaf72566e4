/*
 * Asks the platform for the advertising id and turns the answer into the tracking consent trait.
 * The platform's callback is wrapped in a task, and a failure there is logged and becomes
 * Unavailable, so the trait is still made. The user's age has the last word, so its trait must be
 * in the context before this provider runs.
 */
#include "sdk/privacy/traits/default_providers.h"

#include <stdexcept>

#include "platform/identity.h"
#include "sdk/foundation/logging/logger_factory.h"

namespace sdk::privacy {
namespace {

engine::Task<TrackingConsentStatus> RequestTrackingEnabled() {
  const engine::CompletionSource<TrackingConsentStatus> answer;
  // The callback holds its own copy of the source, since it may run after this function has
  // returned.
  const bool isSupported = platform::GetAdvertisingIdClient().RequestAdvertisingId([answer](const auto& info) {
    if (info.error) {
      const std::runtime_error failure("Error while fetching advertising identifier: " + *info.error);
      answer.TrySetFailure(std::make_exception_ptr(failure));
    } else {
      answer.TrySetResult(info.isTrackingEnabled ? TrackingConsentStatus::Granted : TrackingConsentStatus::Denied);
    }
  });
  // Without support the source is answered here, so that the awaiting caller is not left waiting.
  if (!isSupported) answer.TrySetResult(TrackingConsentStatus::Unavailable);
  return answer.GetTask();
}

engine::Task<TrackingConsentStatus> RequestTrackingConsent() {
  try {
    co_return co_await RequestTrackingEnabled();
  } catch (const std::exception&) {
    LoggerFactory::Create("Pelko.Sdk.Privacy.EngineTrackingRequest")
        ->LogError("Exception while fetching tracking status", std::current_exception());
    co_return TrackingConsentStatus::Unavailable;
  }
}

}  // namespace

engine::Task<> TrackingConsentTraitProvider::FetchUserTraitAsync(std::shared_ptr<const IFlowContext> context) {
  const TrackingConsentStatus status = co_await RequestTrackingConsent();
  const auto* age = context->Get<UserAgeTrait>();
  if (!age) {
    LoggerFactory::Create("TrackingConsentTraitProvider")
        ->LogError(
            "UserAgeTrait must be fetched before TrackingConsentTrait. Please update the order of user trait providers "
            "in the PrivacyConfig.");
  }
  // For a minor, Granted and Unavailable both become Denied; with no age known the device's answer
  // stands.
  trait = std::make_shared<TrackingConsentTrait>(age && !age->IsAdult() ? TrackingConsentStatus::Denied : status);
}

}  // namespace sdk::privacy
