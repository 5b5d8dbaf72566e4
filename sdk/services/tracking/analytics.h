#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/services/enumerations.h"
#include "sdk/services/tracking/analytics_value.h"
#include "sdk/services/tracking/design_dimensions.h"

namespace sdk {

class AdsAnalytics;
class AnalyticsDatabase;
class GameplayClock;

/// Reports what the player does, and keeps the histories that those reports draw on. Main thread only.
///
/// Usable from the first frame. Bad input is logged and dropped. `extra` is added to the event's data.
class Analytics {
 public:
  static void LevelStarted(int levelId, AnalyticsParameters extra = {});
  /// About the level started last. `percentCompleted` runs from 0 to 1.
  static void LevelFailed(std::string reason, std::optional<float> percentCompleted = {},
                          AnalyticsParameters extra = {});
  static void LevelCompleted(AnalyticsParameters extra = {});
  /// 0 until a level was started.
  static int CurrentLevelId();

  static void TutorialStepStarted(int step, AnalyticsParameters extra = {});
  /// About the step started last.
  static void TutorialStepCompleted(AnalyticsParameters extra = {});
  static void GameplayStarted(AnalyticsParameters extra = {});

  /// A rewarded ad was offered to the player.
  static void RewardedAdSuggested(std::string_view placementName);
  /// No provider identifies impressions, so there never is one.
  static std::optional<std::string> GetCurrentImpressionIdFor(std::string_view placementId);

  static void DesignEvent(std::string_view eventName, DesignDimensions dimensions = {});

  /// `flowAmount` is never negative: spending is a `Sink`. `reference` counts for `Progression` and `Other` only.
  static void ResourceFlowEvent(ResourceFlowType flowType, std::string_view currency, float flowAmount,
                                float finalAmount, std::string_view itemType, std::string_view itemId,
                                ResourceFlowReason reason, const AnalyticsValue& reference = {},
                                AnalyticsParameters extra = {});
  static void ItemObtained(std::string_view itemId, int quantity, ItemFlowReason reason,
                           const AnalyticsValue& reference = {}, AnalyticsParameters extra = {});
  static void ItemConsumed(std::string_view itemId, int quantity, ItemFlowReason reason,
                           const AnalyticsValue& reference = {}, AnalyticsParameters extra = {});

  /// Stores the value's text; `{}` deletes the property. `AnalyticsPropertiesConfig` has the limits.
  static void SetUserProperty(std::string_view name, const AnalyticsValue& value);
  static std::vector<std::pair<std::string, std::string>> GetUserProperties();

  /// Where the ads core reports its show requests.
  static AdsAnalytics& Ads();
  /// Loaded at first use.
  static AnalyticsDatabase& Database();
  static GameplayClock& Clock();
};

}  // namespace sdk
