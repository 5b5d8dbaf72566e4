/*
 * Reports ad loads, how long ads stayed open and a previous launch that ended during an ad. A
 * load's start and end are matched by ad unit id in one timer map, and display and hide in
 * another. A stored record covers the time a full-screen ad is open:
 * StartTrackingAppKilledDuringAd writes it, a hide or a display failure clears it, and Initialize
 * reports one that is left over.
 */
#include "sdk/ads/reporting/ad_analytics.h"

#include "engine/core/log.h"
#include "sdk/ads/reporting/app_killed_record.h"
#include "sdk/ads/reporting/game_clock.h"
#include "sdk/ads/reporting/mediation_events.h"
#include "sdk/configuration/config.h"

namespace sdk::ads {
namespace {

engine::TimeSpan GetCurrentGameplayTime() { return engine::TimeSpan::FromSeconds(GameClock::UnpausedUnscaledTime()); }

}  // namespace

void AdLoadAnalyticsConfig::Describe(engine::Type<AdLoadAnalyticsConfig>& type) {
  type.Field("IsSendingAllowed", &AdLoadAnalyticsConfig::IsSendingAllowed);
  type.Field("ShouldSendDiagnosticData", &AdLoadAnalyticsConfig::ShouldSendDiagnosticData);
}

// Starting a running key again replaces its start, so a missed stop does not lengthen the next
// measurement.
void AnalyticsTimer::StartTimer(const std::string& key) { _adStartTimes[key] = GetCurrentGameplayTime(); }

engine::TimeSpan AnalyticsTimer::StopTimer(const std::string& key) {
  // Taking the entry out of the map makes a second stop return zero instead of a growing time.
  const auto start = _adStartTimes.extract(key);
  return start ? GetCurrentGameplayTime() - start.mapped() : engine::TimeSpan();
}

AdAnalytics::AdAnalytics(std::shared_ptr<IExternalAnalytics> externalAnalytics, IConfigService& configService,
                         AdType adType)
    : _externalAnalytics(std::move(externalAnalytics)),
      _adType(adType),
      _configHandle(FollowUpdates(configService.GetHandle<AdLoadAnalyticsConfig>())) {}

engine::Task<> AdAnalytics::Initialize() {
  // The record is deleted as it is read, before the event is tracked, so a failure to track does
  // not make the next launch report it again.
  if (const auto record = GetAndClearAppKilledDuringAdData()) {
    // The type comes from the record and not from _adType, since another format may have had the
    // ad open.
    Track(std::make_shared<AppKilledDuringAdEvent>(record->AdType, record->PlacementId, record->Timestamp));
  }
  return _externalAnalytics->Initialize();
}

void AdAnalytics::RegisterAdLoadStarted(const std::string& adUnitId) {
  if (!_configHandle->Config()->IsSendingAllowed) return;
  loadTimers.StartTimer(adUnitId);
  Track(std::make_shared<AdLoadStartedEvent>(_adType, adUnitId));
}

// Outcome is a loaded ad or an error; both carry the ad unit id that finds the timer. If sending
// was off when the load began and is on now, no timer was started for it, and the time can be
// zero.
template <class Event, class Outcome>
void AdAnalytics::RegisterLoadEnd(const Outcome& outcome) {
  const auto config = _configHandle->Config();
  if (!config->IsSendingAllowed) return;
  Track(std::make_shared<Event>(_adType, loadTimers.StopTimer(outcome.adUnitId), outcome,
                                config->ShouldSendDiagnosticData));
}

void AdAnalytics::RegisterAdLoaded(const platform::MediatedAd& ad) { RegisterLoadEnd<AdLoadSucceededEvent>(ad); }

void AdAnalytics::RegisterAdLoadFailed(const platform::MediationError& error) {
  RegisterLoadEnd<AdLoadFailedEvent>(error);
}

void AdAnalytics::StartTrackingAppKilledDuringAd(const std::string& adUnitId) const {
  StoreAppKilledDuringAdData(_adType, adUnitId);
}

void AdAnalytics::RegisterAdDisplayFailed(const std::string& adUnitId) const { ClearAppKilledDuringAdData(adUnitId); }

void AdAnalytics::RegisterAdHidden(const platform::MediatedAd& ad) {
  const auto duration = static_cast<float>(durationTimers.StopTimer(ad.adUnitId).TotalSeconds());
  // Erasing also resets the mark, so the next display of this ad unit starts as not clicked.
  const bool wasClicked = clickedAds.erase(ad.adUnitId) > 0;
  Track(std::make_shared<AdDurationEvent>(_adType, ad.networkName, ad.adUnitId, duration, wasClicked));
  ClearAppKilledDuringAdData(ad.adUnitId);
}

void AdAnalytics::Track(std::shared_ptr<const AnalyticsEvent> analyticsEvent) const {
  // Catching here lets callers carry on: RegisterAdHidden still has to clear the stored record
  // after tracking.
  try {
    _externalAnalytics->TrackEvent(std::move(analyticsEvent));
  } catch (const std::exception& failure) {
    engine::Log::Error(failure.what());
  }
}

}  // namespace sdk::ads
