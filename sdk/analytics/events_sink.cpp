#include "sdk/analytics/events_sink.h"

#include "engine/core/application.h"
#include "engine/core/text.h"
#include "engine/data/json_mapping.h"
#include "platform/device.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/services/identity/identifiers.h"
#include "sdk/services/tracking/analytics_event.h"

namespace sdk::analytics {
namespace {

constexpr int kRequestsPerFile = 20;
/// Far more than the seconds before the start track: the rest of a longer file was not written here.
constexpr std::size_t kMostStoredEarlyEvents = 1000;

std::string EarlyEventsPath() { return TargetDirectory::Persistent.ToPath("PelkoAnalytics", "early_events.json"); }

bool IsAboutToStop() { return engine::Application::IsPaused() || engine::Application::IsQuitting(); }

}  // namespace

EventsSink::EventsSink(std::string host, std::shared_ptr<IConfigHandle<EventBatchingConfig>> configHandle,
                       SharedEventDataFactory& sharedEventDataFactory)
    : host(std::move(host)),
      _configHandle(std::move(configHandle)),
      _sharedEventDataFactory(sharedEventDataFactory),
      _logger(LoggerFactory::Create("Pelko.Sdk.Analytics.PelkoAnalytics.EventsSink")) {
  engine::Application::OnPersist().Subscribe(this, &EventsSink::OnPersist);
}

void EventsSink::Initialize(bool compatibilityMode) {
  FollowUpdates(_configHandle)->UpdateConfig();
  courier = std::make_shared<RequestCourier>(host, _configHandle, IFileSystem::Default(),
                                             INetworkInformation::Default(), kRequestsPerFile);
  _sharedEventDataFactory.Initialize();
  _sharedEventDataFactory.SharedEventDataChanged.Subscribe(this, &EventsSink::OnSharedEventDataChanged);
  OnSharedEventDataChanged();

  if (compatibilityMode && Identifiers::IsFreshInstall()) TrackNewInstall();
  TakeStoredEarlyEvents();
  std::vector<BatchAnalyticsEvent> early = std::exchange(_earlyEvents, {});
  for (std::size_t i = 0; i < early.size(); ++i) {
    Batch(std::move(early[i]));
    // Those of an earlier launch travel apart, so that no damage of their file costs the others.
    if (i + 1 == _earlierLaunchEvents) CloseCurrentBatch();
  }
  // They are batched now, as any other event is, and a pause stores them with their batch.
  const std::shared_ptr<IFileSystem> fileSystem = IFileSystem::Default();
  if (fileSystem->FileExists(EarlyEventsPath()) && !fileSystem->DeleteFile(EarlyEventsPath())) {
    _logger->LogWarning("Cannot delete the stored early events: the next start sends them again.");
  }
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
  _logger->LogTrace("Tracking: {} {} from source: {}", event.Name, event.Id, event.Source);
  if (courier) {
    Batch(std::move(event));
  } else {
    _earlyEvents.push_back(std::move(event));
  }
}

void EventsSink::Batch(BatchAnalyticsEvent event) {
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
  if (!courier) {
    StoreEarlyEvents();
    return;
  }
  CloseCurrentBatch();
  courier->SerializePendingBatches();
}

void EventsSink::StoreEarlyEvents() {
  TakeStoredEarlyEvents();
  if (_earlyEvents.empty()) return;
  std::string text;
  for (const BatchAnalyticsEvent& event : _earlyEvents) text += engine::DumpJson(engine::ToJson(event)) + '\n';
  // Written whole beside its place and then put there, so that a full disk or a kill leaves the last file whole.
  try {
    IFileSystem::Default()->WriteTextFile(EarlyEventsPath(), TargetDirectory::None, text, /*useTwoStepSave=*/true);
  } catch (const std::exception& failure) {
    _logger->LogError("The disk refused the early events, if the session terminates {0} events will be lost. {1}",
                      _earlyEvents.size(), failure.what());
  }
}

void EventsSink::TakeStoredEarlyEvents() {
  if (std::exchange(_storedEarlyEventsTaken, true)) return;
  const std::shared_ptr<IFileSystem> fileSystem = IFileSystem::Default();
  if (!fileSystem->FileExists(EarlyEventsPath())) return;
  std::vector<BatchAnalyticsEvent> stored;
  std::size_t unreadable = 0;
  try {
    for (const std::string& line : fileSystem->ReadTextFileLines(EarlyEventsPath())) {
      if (engine::IsBlank(line)) continue;
      if (stored.size() >= kMostStoredEarlyEvents) break;
      const std::optional<engine::Json> json = engine::ParseJson(line);
      BatchAnalyticsEvent event;
      engine::JsonReader reader;
      if (json) reader.Read(*json, event);
      if (!json || !reader.Problems().empty()) {
        ++unreadable;
        continue;
      }
      // As a stored request is sent again.
      if (event.Source == "primary") event.Source = "offline";
      stored.push_back(std::move(event));
    }
  } catch (const std::exception& failure) {
    _logger->LogError("Cannot read the stored early events. {0}", failure.what());
  }
  if (unreadable > 0) _logger->LogError("{0} stored early event(s) cannot be read: they are left out.", unreadable);
  _earlierLaunchEvents = stored.size();
  _earlyEvents.insert(_earlyEvents.begin(), std::make_move_iterator(stored.begin()),
                      std::make_move_iterator(stored.end()));
}

}  // namespace sdk::analytics
