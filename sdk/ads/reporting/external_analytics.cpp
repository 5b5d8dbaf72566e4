/*
 * Connects the ad code to the rest of the SDK: user id, event tracking and the data attached to
 * impressions. Initialize waits for the first boot phase, then makes changes of the test
 * identifier or player segments raise CustomBannerDataInvalidated, a sign that banner data fetched
 * earlier is out of date. The custom data is gathered afresh at each call and not kept here.
 */
#include "sdk/ads/reporting/external_analytics.h"

#include <utility>

#include "sdk/ads/reporting/custom_data.h"
#include "sdk/ads/reporting/game_clock.h"
#include "sdk/foundation/app/application_info.h"
#include "sdk/services/boot_signals.h"
#include "sdk/services/identity/identifiers.h"
#include "sdk/services/tracking/analytics.h"
#include "sdk/services/tracking/analytics_event_tracker.h"
#include "sdk/services/variables/tarvik_config.h"

namespace sdk::ads {
namespace {

BannerCustomData Identify(const std::string& adUnitId, const std::optional<std::string>& placementName) {
  // Filled by position, in the member order of BannerCustomData. Neighbouring members share a
  // type, so a swap could compile unnoticed.
  return {placementName, Analytics::GetCurrentImpressionIdFor(adUnitId), Tarvik::Config::ZARVOING_ID().Value(),
          Tarvik::Config::SegmentationIdentifiers().PlayerSegmentsId};
}

}  // namespace

std::string PelkoSdkAnalytics::UserId() const { return Identifiers::PelkoGamesId(); }

engine::Task<> PelkoSdkAnalytics::Initialize() {
  co_await WaitForFirstStepInitialization();
  // Tested after the wait, so that every caller waits for the boot phase but only the first to get
  // here subscribes. Testing it before the wait would let a second call end too early.
  if (std::exchange(_initialized, true)) co_return;
  const auto invalidate = [this] { CustomBannerDataInvalidated.Raise(); };
  Tarvik::Config::ZARVOING_ID().ValueChanged.Subscribe(this, invalidate);
  Tarvik::Config::SegmentationIdentifiers().IdentifiersChanged.Subscribe(this, invalidate);
}

engine::Task<> PelkoSdkAnalytics::WaitForFirstStepInitialization() {
  // Calls made after the phase has ended finish here, without a subscription.
  if (BootSignals::IsPreInitializationCompleted) co_return;
  // Lives in the coroutine's frame, so it lasts through the wait below and is destroyed when the
  // coroutine ends. The subscription is made in its name and not in that of the analytics object.
  const engine::Tracked waiting;
  const engine::CompletionSource<> completed;
  BootSignals::PreInitializationCompleted.Subscribe(&waiting, [completed] { completed.TrySetResult(); });
  co_await completed.GetTask();
}

void PelkoSdkAnalytics::TrackEvent(std::shared_ptr<const AnalyticsEvent> analyticsEvent) {
  AnalyticsEventTracker::TrackEvent(std::move(analyticsEvent));
}

std::string PelkoSdkAnalytics::GetCustomFullScreenAdDataFor(const std::string& adUnitId,
                                                            const std::string& adPlacementName) const {
  // Held in a local so that begin and end below belong to the same container.
  const auto properties = Analytics::GetUserProperties();
  // The base part comes first, then the members of AdCustomData in their declared order.
  const AdCustomData data{Identify(adUnitId, adPlacementName),
                          GameClock::UnpausedUnscaledTime(),
                          Analytics::CurrentLevelId(),
                          ApplicationInfo::ApplicationVersion(),
                          {properties.begin(), properties.end()}};
  return data.ToJsonString();
}

std::string PelkoSdkAnalytics::GetCustomBannerDataFor(const std::string& adUnitId,
                                                      const std::optional<std::string>& placementName) const {
  return Identify(adUnitId, placementName).ToJsonString();
}

}  // namespace sdk::ads
