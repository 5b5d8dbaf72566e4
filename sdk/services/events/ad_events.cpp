/*
 * Fills in the ad events: each constructor hands the name, placement and ad type to `AdEvent`,
 * then adds its own fields and, where needed, a colon-separated legacy text. Base constructors run
 * first, so the most derived class that assigns `legacyText` decides the result. The count of
 * rewarded ads watched takes another path: it stays a plain number until `GetData` writes it into
 * the object.
 */
#include "sdk/services/events/ad_events.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "sdk/services/ad_records.h"

namespace sdk {

AdEvent::AdEvent(std::string_view eventName, const AdPlacementName& placementName, std::string_view adType)
    : AnalyticsEvent(EventCategory::ad_event, eventName), legacyText(eventName) {
  AddData("placement_name", placementName);
  AddData("ad_type", adType);
  AddData("impression_id", {});
}

BannerAdEvent::BannerAdEvent(AdEventKind kind, const AdPlacementName& placementName)
    : AdEvent(kind.eventName, placementName, BannerAdTypeName) {
  // The prefix is used alone, so a click gives `Banners:Clicked` whatever the placement.
  legacyText = kind.legacyPrefix;
}

InterstitialAdEvent::InterstitialAdEvent(AdEventKind kind, const AdPlacementName& placementName, int levelId)
    : AdEvent(kind.eventName, placementName, InterstitialAdTypeName) {
  AddData("interstitial_ad_name", placementName);
  AddData("level_id", levelId);
  // An absent placement leaves its part empty, so the level keeps its position: a ready ad at
  // level 7 gives `Interstitials:Ready::7`.
  legacyText = fmt::format("{}:{}:{}", kind.legacyPrefix, placementName.value_or(""), levelId);
}

InterstitialAdFirstWatchedEver::InterstitialAdFirstWatchedEver(const AdPlacementName& placementName, int levelId,
                                                               std::int64_t gameplaySeconds)
    : InterstitialAdEvent({"interstitial_ad_first_watched_ever", "Interstitials:FirstWatched"}, placementName,
                          levelId) {
  AddData("gameplay_seconds", gameplaySeconds);
  // The legacy value is a float, which holds whole seconds exactly up to 16,777,216; the data keep
  // the full integer.
  SetLegacyValue(static_cast<float>(gameplaySeconds));
}

RewardedAdEvent::RewardedAdEvent(AdEventKind kind, const Context& context)
    : AdEvent(kind.eventName, context.placementName, RewardedVideoAdTypeName),
      watchedLast24Hours(context.watchedLast24Hours) {
  AddData("rewarded_ad_name", context.placementName);
  AddData("level_id", context.levelId);
  // Without this test, a kind that has no prefix would get a text starting with a colon in place
  // of the event name.
  if (!kind.legacyPrefix.empty()) {
    legacyText = fmt::format("{}:{}:{}", kind.legacyPrefix, context.placementName.value_or(""), context.levelId);
  }
}

engine::Json RewardedAdEvent::GetData() const {
  engine::Json object = AdEvent::GetData();
  object["rewarded_ads_watched_last_24h"] = watchedLast24Hours;
  return object;
}

RewardedAdFirstTaken::RewardedAdFirstTaken(AdEventKind kind, const Context& context, std::int64_t gameplaySeconds)
    : RewardedAdEvent(kind, context) {
  AddData("gameplay_seconds", gameplaySeconds);
  // Replaces the text built by `RewardedAdEvent` and drops the level: placement `shop` gives
  // `Rewarded:FirstWatched:shop` for the first ad ever.
  legacyText = fmt::format("{}:{}", kind.legacyPrefix, context.placementName.value_or(""));
  SetLegacyValue(static_cast<float>(gameplaySeconds));
}

RewardedAdCapHit::RewardedAdCapHit(const Context& context, int rewardedLimit, engine::TimeSpan rewardedCooldown)
    : RewardedAdEvent({"rewarded_ad_cap_hit"}, context) {
  AddData("rewarded_limit", rewardedLimit);
  AddData("rewarded_cooldown", rewardedCooldown.TotalSeconds());
}

AdShowRequestEvent::AdShowRequestEvent(AdEventKind kind, const AdPlacementName& placementName, std::string_view adType,
                                       int levelId)
    : AdEvent(kind.eventName, placementName, adType) {
  AddData("level_id", levelId);
  // The ad type comes before the placement: type `video`, placement `shop` and level 3 give
  // `UserTriesToShowAnAd:video:shop:3`.
  legacyText = fmt::format("{}:{}:{}:{}", kind.legacyPrefix, adType, placementName.value_or(""), levelId);
}

AdShowFailed::AdShowFailed(const AdPlacementName& placementName, AdUnavailableReason reason, std::string_view adType,
                           int levelId)
    : AdEvent("ad_show_failed", placementName, adType) {
  AddData("level_id", levelId);
  AddData("reason", engine::EnumName(reason));
  // The reason sits between ad type and placement, as in `AdShowFailed:video:AdNotLoaded:shop:3`.
  legacyText =
      fmt::format("AdShowFailed:{}:{}:{}:{}", adType, engine::EnumName(reason), placementName.value_or(""), levelId);
}

}  // namespace sdk
