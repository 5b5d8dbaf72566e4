/*
 * Gathers resource flows into running sums and sends each sum as one analytics event on request. A
 * flow joins the entry whose type, currency, item type and item id all match, or else starts a new
 * entry. Nothing is sent until `CallAndClearResourceEvent` runs, so its caller sets the period
 * that a sum covers.
 */
#include "game/shell/analytics/resource_events_interface.h"

#include <cmath>
#include <utility>

#include "sdk/core/pelko_korvel.h"

namespace game {

void ResourceEventsInterface::OnCreateInstance() { GetObject().KeepAcrossScenes(); }

void ResourceEventsInterface::RegisterResourceEvent(sdk::ResourceFlowType ressourceFlowType, std::string_view currency,
                                                    float ammount, std::string_view itemType, std::string_view itemId) {
  const float size = std::abs(ammount);
  for (RegisteredResourceEvent& sum : li_registeredResourceEvent) {
    if (sum.AddResourceFlow(ressourceFlowType, currency, itemType, itemId, size)) return;
  }
  li_registeredResourceEvent.push_back(
      {ressourceFlowType, std::string(currency), std::string(itemType), std::string(itemId), size});
}

void ResourceEventsInterface::CallAndClearResourceEvent() {
  // The list is emptied before the first event goes out, so a flow registered during the sending
  // would start a new sum instead of disturbing the loop.
  for (const RegisteredResourceEvent& sum : std::exchange(li_registeredResourceEvent, {})) sum.CallEvent();
}

bool ResourceEventsInterface::RegisteredResourceEvent::AddResourceFlow(sdk::ResourceFlowType flowType,
                                                                       std::string_view flowCurrency,
                                                                       std::string_view flowItemType,
                                                                       std::string_view flowItemId, float amount) {
  const bool matches =
      flowType == ressourceFlowType && flowCurrency == currency && flowItemType == itemType && flowItemId == itemId;
  if (matches) ammount += amount;
  return matches;
}

void ResourceEventsInterface::RegisteredResourceEvent::CallEvent() const {
  // The fraction is cut from the sum, not from each flow: three flows of 0.4 add up to about 1.2
  // and are sent as 1, where cutting each first would send 0.
  sdk::PelkoKorvel::Analytics().TrackResourceEvent(ressourceFlowType, currency, std::trunc(ammount), itemType, itemId);
}

}  // namespace game
