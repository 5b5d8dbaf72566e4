/*
 * Ties ad loads to the verdicts of the ad-quality service. BeforeAdLoadAsync puts an undecided
 * entry into _analyzedAds, the service's events complete it through Decide, and
 * ValidateAdLoadAsync hands out its task. Initialize must have finished first, because a gate
 * without its subscriptions leaves loads unwatched. ValidateAdCanShow is a second check that asks
 * the service directly at show time.
 */
#include "sdk/ads/monitors/ad_quality_monitors.h"

#include "platform/ads/ad_quality.h"
#include "sdk/configuration/config.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/services/tracking/analytics_event_tracker.h"

namespace sdk::ads {
namespace {

struct AppHarbrAdBlockedEvent final : AnalyticsEvent {
  AppHarbrAdBlockedEvent(const std::string& adUnitId, const std::string& adType)
      : AnalyticsEvent(sdk::EventCategory::ad_event, "appharbr_ad_blocked") {
    AddData("ad_unit_id", adUnitId);
    AddData("ad_type", adType);
  }
};

const char* GetMaxBannerPositionName(const IReadOnlyBannerStyle& bannerStyle) {
  if (bannerStyle.Position == BannerPosition::Top) return "TopCenter";
  return bannerStyle.Position == BannerPosition::Bottom ? "BottomCenter" : "";
}

}  // namespace

engine::Task<> AdQualityGate::Initialize() {
  _configHandle = FollowUpdates(Configuration::Config::GetHandle<AppHarbrSdkConfig>());
  if (!AppHarbrInitializer::Initialized) co_await AppHarbrInitializer::Initialize();
  if (!CanMonitor()) co_return;
  platform::GetAdQuality().onAdAnalyzed.Subscribe(this, [this](const std::string& id) { Decide(id, true); });
  platform::GetAdQuality().onAdBlocked.Subscribe(this, [this](const std::string& id) {
    // The rewarded, interstitial and banner gates subscribe to the same event, so only a gate that
    // holds an entry for the unit reports the block.
    if (Decide(id, false)) TrackBlocked(id);
  });
  isSubscribed = true;
}

bool AdQualityGate::CanMonitor() const {
  // The switch is read on each call, not remembered from the start. Before Initialize has set the
  // handle, the answer is false.
  return AppHarbrInitializer::InitializedSuccessfully && _configHandle && *_configHandle->Config().*isMonitored;
}

engine::Task<> AdQualityGate::BeforeAdLoadAsync(const std::string& adUnitId, const std::string& positionName) {
  // A unit with an entry is already watched, so TryWatch runs only for one without. If it fails,
  // no entry is made and ValidateAdLoadAsync lets the load pass.
  if (isSubscribed && CanMonitor() && (_analyzedAds.contains(adUnitId) || TryWatch(adUnitId, positionName))) {
    // Ends an older load that still waits, with false, and removes its entry; try_emplace would
    // otherwise keep it and give the new load the old verdict.
    Forget(adUnitId);
    _analyzedAds.try_emplace(adUnitId);
  }
  return engine::CompletedTask();
}

bool AdQualityGate::TryWatch(const std::string& adUnitId, const std::string& positionName) const {
  try {
    if (format == platform::AdFormat::kBanner) {
      platform::GetAdQuality().WatchBanner(adUnitId, positionName);
    } else {
      platform::GetAdQuality().Watch(format, adUnitId);
    }
    return true;
  } catch (const std::exception&) {
    LoggerFactory::Create("Pelko.Sdk.AppHarbrMax.AppHarbr" + formatName + "AdMonitor")
        ->LogError("Exception trying to Watch" + formatName + ".", std::current_exception());
    return false;
  }
}

engine::Task<bool> AdQualityGate::ValidateAdLoadAsync(const std::string& adUnitId) const {
  const auto entry = _analyzedAds.find(adUnitId);
  return CanMonitor() && entry != _analyzedAds.end() ? entry->second.GetTask() : engine::CompletedTask(true);
}

bool AdQualityGate::ValidateAdCanShow(const std::string& adUnitId) const {
  if (!CanMonitor() || !platform::GetAdQuality().IsBlocked(format, adUnitId)) return true;
  // Each refused attempt to show sends its own event.
  TrackBlocked(adUnitId);
  return false;
}

void AdQualityGate::Forget(const std::string& adUnitId) {
  Decide(adUnitId, false);
  _analyzedAds.erase(adUnitId);
}

// Returns whether the unit has an entry, not whether this verdict was the first.
bool AdQualityGate::Decide(const std::string& adUnitId, bool isAccepted) const {
  const auto entry = _analyzedAds.find(adUnitId);
  if (entry == _analyzedAds.end()) return false;
  entry->second.TrySetResult(isAccepted);
  return true;
}

void AdQualityGate::TrackBlocked(const std::string& adUnitId) const {
  AnalyticsEventTracker::TrackEvent(AppHarbrAdBlockedEvent(adUnitId, formatName));
}

engine::Task<> AppHarbrBannerAdMonitor::BeforeBannerLoadAsync(const std::string& id,
                                                              const IReadOnlyBannerStyle& bannerStyle) {
  return gate.BeforeAdLoadAsync(id, GetMaxBannerPositionName(bannerStyle));
}

void AppHarbrBannerAdMonitor::BannerLoadConsumed(const std::string& id) {
  // Removing the entry makes the next BeforeBannerLoadAsync watch the unit anew, which it needs
  // once UnwatchBanner has ended this watch.
  gate.Forget(id);
  platform::GetAdQuality().UnwatchBanner(id);
}

}  // namespace sdk::ads
