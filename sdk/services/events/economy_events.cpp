/*
 * Records currency and item movements as event data and can replay them to an `IAnalytics` as
 * resource events. Each base constructor moves the details into a member, which feeds the data at
 * once and the replay later.
 */
#include "sdk/services/events/economy_events.h"

#include <utility>

#include "sdk/services/contracts/legacy_analytics.h"

namespace sdk {

ResourceFlow::ResourceFlow(Details details)
    : AnalyticsEvent(EventCategory::resource_event, "resource_flow"), flow(std::move(details)) {
  // Reads `flow` from here on, because `details` has been moved from.
  AddData("currency", flow.Currency);
  AddData("final_amount", flow.FinalAmount);
  AddData("flow_type", engine::EnumName(flow.FlowType));
  AddData("flow_reason", engine::EnumName(flow.FlowReason));
  AddData("flow_amount", flow.FlowAmount);
  AddData("reference", flow.Reference);
  AddData("item_type", flow.ItemType);
  AddData("item_id", flow.ItemId);
}

void ResourceFlow::TrackThroughIAnalytics(IAnalytics& analytics) const {
  // The final amount, reason and reference have no slot in this call and stay in the data.
  analytics.TrackResourceEvent(flow.FlowType, flow.Currency, flow.FlowAmount, flow.ItemType, flow.ItemId);
}

ItemEvent::ItemEvent(std::string_view eventName, ResourceFlowType flowType, Details details)
    : AnalyticsEvent(EventCategory::item_event, eventName), flowType(flowType), item(std::move(details)) {
  AddData("item_id", item.ItemId);
  AddData("item_level", item.ItemLevel);
  AddData("reason", engine::EnumName(item.Reason));
  AddData("reference", item.Reference);
}

void ItemEvent::TrackThroughIAnalytics(IAnalytics& analytics) const {
  // Items borrow the currency slots: a level 3 item obtained through `Progression` is sent as
  // `Source`, `item`, 3.0, `Progression` and its id.
  analytics.TrackResourceEvent(flowType, "item", static_cast<float>(item.ItemLevel), engine::EnumName(item.Reason),
                               item.ItemId);
}

ItemObtained::ItemObtained(Details details)
    : ItemEvent("item_obtained", ResourceFlowType::Source, std::move(details)) {}

ItemConsumed::ItemConsumed(Details details) : ItemEvent("item_consumed", ResourceFlowType::Sink, std::move(details)) {}

}  // namespace sdk
