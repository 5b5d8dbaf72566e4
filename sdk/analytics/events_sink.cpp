#include "sdk/analytics/events_sink.h"

#include "engine/core/application.h"
#include "platform/device.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/services/identity/identifiers.h"
#include "sdk/services/tracking/analytics_event.h"

namespace sdk::analytics {
namespace {

constexpr int kRequestsPerFile = 20;

bool IsAboutToStop() { return engine::Application::IsPaused() || engine::Application::IsQuitting(); }

}  // namespace

EventsSink::EventsSink(std::string host, std::shared_ptr<IConfigHandle<EventBatchingConfig>> configHandle,
                       SharedEventDataFactory& sharedEventDataFactory)
    : host(std::move(host)),
      _configHandle(std::move(configHandle)),
      _sharedEventDataFactory(sharedEventDataFactory),
      _logger(LoggerFactory::Create("Pelko.Sdk.Analytics.PelkoAnalytics.EventsSink")) {}

void EventsSink::Initialize(bool compatibilityMode) {
  FollowUpdates(_configHandle)->UpdateConfig();
  courier = std::make_shared<RequestCourier>(host, _configHandle, IFileSystem::Default(),
                                             INetworkInformation::Default(), kRequestsPerFile);
  _sharedEventDataFactory.Initialize();
  _sharedEventDataFactory.SharedEventDataChanged.Subscribe(this, &EventsSink::OnSharedEventDataChanged);
  OnSharedEventDataChanged();
  engine::Application::OnPersist().Subscribe(this, &EventsSink::OnPersist);

  if (compatibilityMode && Identifiers::IsFreshInstall()) TrackNewInstall();
  for (BatchAnalyticsEvent& event : std::exchange(_earlyEvents, {})) TrackEvent(std::move(event));
  RunIntervalClosing();
  courier->StartDispatchingLegacyEvents();
}

void EventsSink::TrackNewInstall() {
  const platform::InstallSource source = platform::GetDevice().GetInstallSource();
  TrackEvent(BatchAnalyticsEvent::Create("new_install", EventCategory::system_event,
                                         {{"installing_pckg", source.installingPackageName},
                                          {"initiating_pckg", source.initiatingPackageName},
                                          {"originating_pckg", source.originatingPackageName},
                                          {"pckg_source", source.packageSource}}));
}

void EventsSink::TrackEvent(BatchAnalyticsEvent event) {
  if (!courier) {
    _earlyEvents.push_back(std::move(event));
    return;
  }
  _logger->LogTrace("Tracking: {} {} from source: {}", event.Name, event.Id, event.Source);
  event.SetTotalPlayTimeOnlyOnce(PlaytimeTool.TotalPlaytime());
  _currentBatch.Events.push_back(std::move(event));
  if (std::ssize(_currentBatch.Events) >= _configHandle->Config()->MaxEventsPerBatch) CloseCurrentBatch();
}

void EventsSink::CloseCurrentBatch() {
  if (!_currentBatch.Events.empty())
    courier->Add(Request{SharedEventData(_currentBatch), std::exchange(_currentBatch.Events, {})});
  // A request that started now might never end; what waits is written out instead.
  if (!IsAboutToStop()) courier->RunDispatch();
}

engine::Task<> EventsSink::RunIntervalClosing() {
  for (;;) {
    const int lifespan = _configHandle->Config()->MaxBatchLifespan;
    if (lifespan < 1) {
      co_await engine::NextPump();
    } else {
      co_await engine::DelaySeconds(lifespan, engine::ExitToken());
      CloseCurrentBatch();
    }
  }
}

void EventsSink::OnSharedEventDataChanged() {
  CloseCurrentBatch();
  _currentBatch = {_sharedEventDataFactory.Create()};
}

void EventsSink::OnPersist() {
  if (!IsAboutToStop()) return;
  CloseCurrentBatch();
  courier->SerializePendingBatches();
}

}  // namespace sdk::analytics
