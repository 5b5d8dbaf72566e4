/*
 * Puts an `EventSampler` in front of a service's named events. Each `Initialize` first starts the
 * wrapped service and then builds the sampler from the configuration and the install id. From then
 * on the event calls ask `Passes` before they forward, while errors and purchases go straight
 * through.
 */
#include "sdk/services/sampling/sampling_wrappers.h"

#include <stdexcept>
#include <utility>

#include "engine/core/stable_hash.h"
#include "sdk/configuration/config.h"
#include "sdk/services/identity/identifiers.h"
#include "sdk/services/tracking/analytics_event.h"

namespace sdk {
namespace {

// The seed comes from the install id alone, so the analytics and attribution samplers of one
// install share the same roll: at equal sampling they keep or drop together.
template <class Settings>
EventSampler SamplerOfThisInstall() {
  const auto handle = FollowUpdates(Configuration::Config::GetHandle<Settings>());
  // The lambda holds the handle and asks it at each decision, so the sampler need not be rebuilt
  // to see another configuration.
  return EventSampler([handle] { return handle->Config(); }, engine::StableHash(Identifiers::InstallId()));
}

bool Passes(std::optional<EventSampler>& sampler, std::string_view eventName) {
  return !sampler || !sampler->IsEventDiscarded(eventName);
}

}  // namespace

void AnalyticsWithSampling::Initialize(OnInitializedCallback onInitialized) {
  wrapped->Initialize(std::move(onInitialized));
  // Built last: events tracked while the wrapped service first initializes still pass, and if that
  // call throws, no sampler is set. Another `Initialize` builds a new sampler, which forgets the
  // earlier decisions.
  _eventSampler = SamplerOfThisInstall<AnalyticsSamplingConfig>();
}

void AnalyticsWithSampling::TrackEvent(const AnalyticsEvent& analyticsEvent) {
  if (Passes(_eventSampler, analyticsEvent.EventName())) wrapped->TrackEvent(analyticsEvent);
}

void AnalyticsWithSampling::TrackErrorEvent(ErrorSeverity severity, std::string_view message) {
  // Error events have no sampling, whatever the configuration says.
  wrapped->TrackErrorEvent(severity, message);
}

void AttributionWithSampling::Initialize(std::string_view value) {
  wrapped->Initialize(value);
  _eventSampler = SamplerOfThisInstall<AttributionSamplingConfig>();
}

void AttributionWithSampling::Initialize(std::string_view value, OnInitializedCallback onInitialized) {
  auto* withCallback = dynamic_cast<IAttributionWithInitializationCallback*>(wrapped.get());
  // Checked before anything is started, so after the throw the wrapped service is untouched and
  // the sampler is as it was.
  if (!withCallback) throw std::logic_error("The attribution service does not implement the initialization callback.");
  withCallback->Initialize(value, std::move(onInitialized));
  _eventSampler = SamplerOfThisInstall<AttributionSamplingConfig>();
}

void AttributionWithSampling::TrackEvent(std::string_view eventName, const AnalyticsParameters& arguments) {
  if (Passes(_eventSampler, eventName)) wrapped->TrackEvent(eventName, arguments);
}

void AttributionWithSampling::TrackEventWithPartnerParameters(std::string_view eventName,
                                                              const AnalyticsParameters& partnerParameters,
                                                              const AnalyticsParameters& arguments) {
  // Decided by the name alone, so an event gets the same answer here as in `TrackEvent`.
  if (Passes(_eventSampler, eventName))
    wrapped->TrackEventWithPartnerParameters(eventName, partnerParameters, arguments);
}

void AttributionWithSampling::TrackInAppPurchaseEvent(const InAppPurchaseData& purchase) {
  wrapped->TrackInAppPurchaseEvent(purchase);
}

}  // namespace sdk
