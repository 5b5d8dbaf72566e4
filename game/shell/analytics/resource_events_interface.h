#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/single_instance.h"
#include "sdk/services/enumerations.h"

namespace game {

/// Sums frequent small flows of a resource, so that analytics get one event for each kind of flow and wave.
/// It outlives scene loads.
class ResourceEventsInterface final : public engine::SingleInstance<ResourceEventsInterface> {
 public:
  /// The sign of `ammount` is ignored: the flow type tells the direction.
  void RegisterResourceEvent(sdk::ResourceFlowType ressourceFlowType, std::string_view currency, float ammount,
                             std::string_view itemType, std::string_view itemId);
  /// Sends the sums in the order of their first flow, without their fractions, and forgets them.
  void CallAndClearResourceEvent();

 private:
  struct RegisteredResourceEvent {
    /// False, and nothing added, when the flow is of another kind.
    bool AddResourceFlow(sdk::ResourceFlowType flowType, std::string_view flowCurrency, std::string_view flowItemType,
                         std::string_view flowItemId, float amount);
    void CallEvent() const;

    sdk::ResourceFlowType ressourceFlowType;
    std::string currency;
    std::string itemType;
    std::string itemId;
    float ammount;
  };

  void OnCreateInstance() override;

  std::vector<RegisteredResourceEvent> li_registeredResourceEvent;
};

}  // namespace game
