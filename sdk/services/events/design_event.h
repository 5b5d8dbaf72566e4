#pragma once

#include <string>
#include <string_view>

#include "sdk/services/tracking/analytics_event.h"
#include "sdk/services/tracking/design_dimensions.h"

namespace sdk {

/// An event that the game names itself. Its data are its dimensions and nothing else.
class DesignEvent final : public AnalyticsEvent {
 public:
  explicit DesignEvent(std::string_view eventName, const DesignDimensions& dimensions = {});

  engine::Json GetData() const override;
  std::string ToGameAnalyticsFormat() const override { return legacyText; }

 private:
  void AddKey(const char* name, const std::string& text);

  std::string legacyText;
};

}  // namespace sdk
