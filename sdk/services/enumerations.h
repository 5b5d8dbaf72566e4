/*
 * Defines the enumerations shared by ads, resource flows, progression and errors, with
 * `DescribeEnum` overloads that list the names of all but the two banner ones. The argument of an
 * overload is unnamed because only its type matters: it selects the list. The names carry no
 * numbers, so their order alone ties them to the enumerators.
 */
#pragma once

#include "engine/data/enum_info.h"

// The numbers are stored and sent, and analytics texts use the names: change neither.

namespace sdk {

enum class AdType { Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };
// Zero is `HighValue` here, not `Default`, so a zero-initialized value is not the neutral choice.
enum class AdPlacementType { HighValue, Default, User };
enum class AdAction { Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
/// Why an ad cannot be shown now. `Unknown` stands for none.
enum class AdUnavailableReason {
  Unknown,
  ModuleNotInitialized,
  RejectedByAdPolicy,
  AdNotLoaded,
  RejectedByAdProvider,
  AdLoading,
};
enum class BannerPosition { TOP, BOTTOM };
enum class BannerSize { BANNER, LARGE, RECTANGLE, SMART };
enum class ResourceFlowType { Undefined, Source, Sink };
// There is no `Undefined`: zero is `RewardedVideoAd`, and `Other` is 5. A reason inserted before
// `Other` would shift its number.
enum class ResourceFlowReason { RewardedVideoAd, InterstitialAd, InAppPurchase, Progression, Obsolete, Other };
using ItemFlowReason = ResourceFlowReason;
enum class ProgressionStatus { Undefined, Start, Complete, Fail };
enum class ErrorSeverity { Undefined, Debug, Info, Warning, Error, Critical };

// `Interstitial` is 4 and stands at index 4 of the list; a new enumerator needs its name at the
// same place.
inline engine::EnumInfo DescribeEnum(AdType) {
  return {"AdType", {"Undefined", "Video", "RewardedVideo", "Playable", "Interstitial", "OfferWall", "Banner"}};
}
inline engine::EnumInfo DescribeEnum(AdPlacementType) { return {"AdPlacementType", {"HighValue", "Default", "User"}}; }
inline engine::EnumInfo DescribeEnum(AdAction) {
  return {"AdAction", {"Undefined", "Clicked", "Show", "FailedShow", "RewardReceived", "Request", "Loaded"}};
}
inline engine::EnumInfo DescribeEnum(AdUnavailableReason) {
  return {
      "AdUnavailableReason",
      {"Unknown", "ModuleNotInitialized", "RejectedByAdPolicy", "AdNotLoaded", "RejectedByAdProvider", "AdLoading"}};
}
inline engine::EnumInfo DescribeEnum(ResourceFlowType) { return {"ResourceFlowType", {"Undefined", "Source", "Sink"}}; }
// Serves `ItemFlowReason` too, which is an alias and not a type of its own.
inline engine::EnumInfo DescribeEnum(ResourceFlowReason) {
  return {"ResourceFlowReason",
          {"RewardedVideoAd", "InterstitialAd", "InAppPurchase", "Progression", "Obsolete", "Other"}};
}
inline engine::EnumInfo DescribeEnum(ProgressionStatus) {
  return {"ProgressionStatus", {"Undefined", "Start", "Complete", "Fail"}};
}
inline engine::EnumInfo DescribeEnum(ErrorSeverity) {
  return {"ErrorSeverity", {"Undefined", "Debug", "Info", "Warning", "Error", "Critical"}};
}

}  // namespace sdk
