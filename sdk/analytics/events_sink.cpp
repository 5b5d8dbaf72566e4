/*
 * Takes events through two stages. Until `Initialize` creates the courier, they gather in
 * `_earlyEvents` and are written to a file; from then on they go to `_currentBatch`, and closing
 * it hands a request to the courier. `Initialize` sends the early events through the same
 * batching. Once the sink has started, a full batch, the interval loop, changed shared data and a
 * coming stop all end in `CloseCurrentBatch`. The early file stays until the courier calls each
 * batch made of those events safe.
 */
#include "sdk/analytics/events_sink.h"

#include "engine/core/application.h"
#include "engine/core/text.h"
#include "engine/data/json_mapping.h"
#include "platform/device.h"
#include "sdk/analytics/delivery/record_lines.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/services/identity/identifiers.h"
#include "sdk/services/tracking/analytics_event.h"

namespace sdk::analytics {
namespace {

constexpr int kRequestsPerFile = 20;
/// Far more than the seconds before the start track.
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
  // Before the start too, so that the events tracked then are written as a batch would close.
  RunIntervalClosing();
}

// The order counts. Once `courier` is set, tracked events go to the open batch, so
// `OnSharedEventDataChanged` must give that batch its shared data before the first one is added.
// `new_install` is then batched ahead of the early events.
void EventsSink::Initialize(bool compatibilityMode) {
  FollowUpdates(_configHandle)->UpdateConfig();
  courier = std::make_shared<RequestCourier>(host, _configHandle, IFileSystem::Default(),
                                             INetworkInformation::Default(), kRequestsPerFile);
  _sharedEventDataFactory.Initialize();
  _sharedEventDataFactory.SharedEventDataChanged.Subscribe(this, &EventsSink::OnSharedEventDataChanged);
  OnSharedEventDataChanged();

  if (compatibilityMode && Identifiers::IsFreshInstall()) TrackNewInstall();
  BatchEarlyEvents();
  courier->StartDispatchingLegacyEvents();
}

// With 3 events of an earlier launch, 5 of this one, a limit of 4 and an empty open batch, the
// batches hold 3, 4 and 1. If a batch has just filled up where the loop forces a close, the open
// one is empty and the forced close adds nothing.
void EventsSink::BatchEarlyEvents() {
  TakeStoredEarlyEvents();
  earlyFileToDelete = IFileSystem::Default()->FileExists(EarlyEventsPath());
  std::vector<BatchAnalyticsEvent> early = std::exchange(_earlyEvents, {});
  std::vector<StoredId> batches;
  for (std::size_t i = 0; i < early.size(); ++i) {
    std::optional<StoredId> closed = Batch(std::move(early[i]));
    // Those of an earlier launch travel apart, so that no damage of their file costs the others; and the last
    // batch closes, so that all of them stand in stored batches.
    if (closed) batches.push_back(*closed);
    if (i + 1 == _earlierLaunchEvents || i + 1 == early.size()) {
      if (const std::optional<StoredId> last = CloseCurrentBatch()) batches.push_back(*last);
    }
  }
  earlyBatches = std::move(batches);
  DeleteEarlyEventsOnceStored();
}

// Tried after the early events are batched, after each interval and at a pause. A stop before all
// batches are safe leaves the file for the next start. With no batches the test passes at once.
// The flag falls before the deletion, so a deletion that fails is not tried again in this launch.
void EventsSink::DeleteEarlyEventsOnceStored() {
  if (!earlyFileToDelete || !std::ranges::all_of(earlyBatches, [this](StoredId id) { return courier->IsSafe(id); })) {
    return;
  }
  earlyFileToDelete = false;
  earlyBatches.clear();
  const std::shared_ptr<IFileSystem> fileSystem = IFileSystem::Default();
  if (fileSystem->FileExists(EarlyEventsPath()) && !fileSystem->DeleteFile(EarlyEventsPath())) {
    _logger->LogWarning("Cannot delete the stored early events: the next start sends them again.");
  }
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
    return;
  }
  _earlyEvents.push_back(std::move(event));
  // The subtraction is capped because both counts are unsigned. With 12 events held and 10 in the
  // file, 2 are unstored. A failed write leaves the count up, so the next event tries again.
  const auto unstored =
      static_cast<std::ptrdiff_t>(_earlyEvents.size() - std::min(storedEarlyEvents, _earlyEvents.size()));
  if (unstored >= _configHandle->Config()->MaxEventsPerBatch) StoreEarlyEvents();
}

std::optional<StoredId> EventsSink::Batch(BatchAnalyticsEvent event) {
  event.SetTotalPlayTimeOnlyOnce(PlaytimeTool.TotalPlaytime());
  _currentBatch.Events.push_back(std::move(event));
  // The limit is read anew for each event; at 1 or less, each event closes its own batch.
  if (std::ssize(_currentBatch.Events) >= _configHandle->Config()->MaxEventsPerBatch) return CloseCurrentBatch();
  return std::nullopt;
}

std::optional<StoredId> EventsSink::CloseCurrentBatch() {
  if (!courier) {
    StoreEarlyEvents();
    return std::nullopt;
  }
  std::optional<StoredId> stored;
  if (!_currentBatch.Events.empty()) {
    // Copies only the shared part and moves the events out, so the open batch keeps its shared
    // data for the next events.
    stored = courier->Add(Request{SharedEventData(_currentBatch), std::exchange(_currentBatch.Events, {})});
  } else {
    courier->WriteUnwritten();
  }
  // A request that started now might never end; it waits on the disk instead.
  if (!IsAboutToStop()) courier->RunDispatch();
  return stored;
}

engine::Task<> EventsSink::RunIntervalClosing() {
  for (;;) {
    // Read again after each wait, so a new lifespan counts from the next one. The wait does not
    // restart when a batch closes for another reason: with 30 seconds, a batch opened 25 seconds
    // into the wait closes after 5. Below 1, the loop looks again at each pump.
    const int lifespan = _configHandle->Config()->MaxBatchLifespan;
    if (lifespan < 1) {
      co_await engine::NextPump();
    } else {
      co_await engine::DelaySeconds(lifespan, engine::ExitToken());
      CloseCurrentBatch();
      if (courier) DeleteEarlyEventsOnceStored();
    }
  }
}

void EventsSink::OnSharedEventDataChanged() {
  // Close first, then create: the waiting events must leave with the data they were tracked under.
  CloseCurrentBatch();
  _currentBatch = {_sharedEventDataFactory.Create()};
}

void EventsSink::OnPersist() {
  if (!IsAboutToStop()) return;
  if (!courier) {
    StoreEarlyEvents();
    return;
  }
  // The batch closes first so that it is among those serialized; the early file comes last, when
  // more of its batches may be safe.
  CloseCurrentBatch();
  courier->SerializePendingBatches();
  DeleteEarlyEventsOnceStored();
}

void EventsSink::StoreEarlyEvents() {
  // The events of an earlier launch must be in the list before the file is replaced, or that write
  // would wipe them out.
  TakeStoredEarlyEvents();
  if (storedEarlyEvents >= _earlyEvents.size()) return;
  // A file that this launch has not written whole may end in a cut line, or hold lines that were left out: it is
  // written whole, beside its place and then put there. After that, lines are added to its end.
  const std::size_t from = earlyFileWhole ? storedEarlyEvents : 0;
  std::string lines;
  for (std::size_t i = from; i < _earlyEvents.size(); ++i)
    lines += engine::DumpJson(engine::ToJson(_earlyEvents[i])) + '\n';
  IFileSystem& fileSystem = *IFileSystem::Default();
  try {
    if (earlyFileWhole) {
      RecordLines::Append(fileSystem, EarlyEventsPath(), lines);
    } else {
      RecordLines::Replace(fileSystem, EarlyEventsPath(), lines);
    }
    storedEarlyEvents = _earlyEvents.size();
    earlyFileWhole = true;
  } catch (const std::exception& failure) {
    // The failed write may have left part of its lines, so the next one starts from the first
    // event: with 10 stored and 4 that could not be added, it writes all 14.
    earlyFileWhole = false;
    _logger->LogError("The disk refused the early events, if the session terminates {0} events will be lost. {1}",
                      _earlyEvents.size() - storedEarlyEvents, failure.what());
  }
}

void EventsSink::TakeStoredEarlyEvents() {
  if (std::exchange(_storedEarlyEventsTaken, true)) return;
  std::optional<std::vector<std::string>> lines;
  try {
    lines = RecordLines::Read(*IFileSystem::Default(), EarlyEventsPath());
  } catch (const std::exception& failure) {
    _logger->LogError("Cannot read the stored early events. {0}", failure.what());
  }
  if (!lines) return;
  RecordLines::Parsed<BatchAnalyticsEvent> parsed = RecordLines::ParseLines<BatchAnalyticsEvent>(
      *lines, kMostStoredEarlyEvents, [](const std::string& line, std::string&) -> std::optional<BatchAnalyticsEvent> {
        const std::optional<engine::Json> json = engine::ParseJson(line);
        if (!json) return std::nullopt;
        BatchAnalyticsEvent event;
        engine::JsonReader reader;
        reader.Read(*json, event);
        if (!reader.Problems().empty()) return std::nullopt;
        return event;
      });
  if (parsed.unreadable > 0) {
    _logger->LogError("{0} stored early event(s) cannot be read: they are left out.", parsed.unreadable);
  }
  if (parsed.surplus > 0) {
    _logger->LogWarning("{0} stored early event(s) beyond the first {1} are dropped.", parsed.surplus,
                        kMostStoredEarlyEvents);
  }
  std::vector<BatchAnalyticsEvent> stored;
  for (auto& [index, event] : parsed.records) {
    // As a stored request is sent again.
    if (event.Source == "primary") event.Source = "offline";
    stored.push_back(std::move(event));
  }
  _earlierLaunchEvents = stored.size();
  // Nothing was counted before, since each write takes the stored events first. `earlyFileWhole`
  // stays false, so the first write of this launch writes these again too.
  storedEarlyEvents = stored.size();
  _earlyEvents.insert(_earlyEvents.begin(), std::make_move_iterator(stored.begin()),
                      std::make_move_iterator(stored.end()));
}

}  // namespace sdk::analytics
