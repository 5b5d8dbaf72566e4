/*
 * Declares the events for currency flows and for items obtained or consumed. They keep their
 * `Details` after construction because the call to an `IAnalytics` needs the typed fields again.
 * `ItemEvent` has a protected constructor, and its subclasses fix the event name and the
 * direction.
 */
#pragma once

#include <string>
#include <string_view>

#include "sdk/services/enumerations.h"
#include "sdk/services/tracking/analytics_event.h"

namespace sdk {

/// A currency was earned or spent.
class ResourceFlow final : public AnalyticsEvent {
 public:
  struct Details {
    std::string Currency;
    float FinalAmount = 0;
    ResourceFlowType FlowType = ResourceFlowType::Undefined;
    ResourceFlowReason FlowReason = ResourceFlowReason::Other;
    float FlowAmount = 0;
    AnalyticsValue Reference;
    std::string ItemType;
    std::string ItemId;
  };

  explicit ResourceFlow(Details details);
  void TrackThroughIAnalytics(IAnalytics& analytics) const override;

 private:
  Details flow;
};

class ItemEvent : public AnalyticsEvent {
 public:
  struct Details {
    std::string ItemId;
    int ItemLevel = 0;
    ItemFlowReason Reason = ItemFlowReason::Other;
    AnalyticsValue Reference;
  };

  void TrackThroughIAnalytics(IAnalytics& analytics) const override;

 protected:
  ItemEvent(std::string_view eventName, ResourceFlowType flowType, Details details);

 private:
  // Used only for the `IAnalytics` call; in the data, the event name alone tells the direction.
  ResourceFlowType flowType;
  Details item;
};

class ItemObtained final : public ItemEvent {
 public:
  explicit ItemObtained(Details details);
};

class ItemConsumed final : public ItemEvent {
 public:
  explicit ItemConsumed(Details details);
};

}  // namespace sdk
