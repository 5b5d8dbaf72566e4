/*
 * Hands each event to the attribution services one after another, in the order of their list.
 * Nothing is caught, so a service that throws keeps the event from those after it.
 */
#include "sdk/services/attribution/attribution_events.h"

#include "sdk/services/contracts/bridge_services.h"

namespace sdk {

void AttributionEvents::Track(std::string_view eventName, const AnalyticsParameters& arguments) {
  for (const auto& service : PelkoBridgeServices::Attributions()) service->TrackEvent(eventName, arguments);
}

void AttributionEvents::TrackWithPartnerParameters(std::string_view eventName,
                                                   const AnalyticsParameters& partnerParameters,
                                                   const AnalyticsParameters& arguments) {
  // Partner parameters stay apart from the event's own arguments.
  for (const auto& service : PelkoBridgeServices::Attributions()) {
    service->TrackEventWithPartnerParameters(eventName, partnerParameters, arguments);
  }
}

}  // namespace sdk
