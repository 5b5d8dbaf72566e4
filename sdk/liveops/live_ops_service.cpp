/*
 * Keeps the config groups, segmentation info and config source in force behind one mutex, and
 * replaces them from the local copy or from the server's answer. Load and Request both pass their
 * response to ResolveAndUpdateConfig, which keeps the groups, computes them on a pool thread or
 * takes them as sent. Publish then stores the outcome and raises the events once the mutex is
 * free. The queued attributes and the first-fetch flag are not under the mutex, so FetchConfig and
 * PushAttributes must stay on the main thread. A failed request leaves the values as they are and
 * only relabels their source.
 */
#include "sdk/liveops/live_ops_service.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/tasks/main_thread.h"
#include "platform/endpoints.h"
#include "sdk/foundation/app/stopwatch.h"
#include "sdk/foundation/files/default_file_system.h"
#include "sdk/foundation/http/http_exceptions.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/liveops/exceptions.h"
#include "sdk/liveops/resources_application_provider.h"
#include "sdk/liveops/segments/config_resolver.h"

namespace sdk::liveops {
namespace {

/// The order of the groups does not matter.
bool AreConfigGroupsDifferent(const std::vector<ConfigGroup>& current, const std::vector<ConfigGroup>& other) {
  // Looking from one side is enough because the sizes already match, provided that ids are unique
  // within a list. Current [a, b] against [b, a] gives false; against [b, c] it gives true, since
  // c is not found.
  return current.size() != other.size() || std::ranges::any_of(other, [&](const ConfigGroup& group) {
           const auto known = std::ranges::find(current, group.Id(), &ConfigGroup::Id);
           return known == current.end() || *known != group;
         });
}

}  // namespace

std::shared_ptr<LiveOpsService> LiveOpsService::CreateDefaultInstance() {
  const std::shared_ptr<ILogger> logger = LoggerFactory::Create("Pelko.Sdk.LiveOps.LiveOpsService");
  return std::make_shared<LiveOpsService>(LiveOpsClientConfig{platform::GetEndpoints().liveOps}, logger,
                                          std::make_shared<DefaultFileSystem>(logger),
                                          *IMetricRecorderFactory::Default(), ApplicationInfo::Active());
}

std::shared_ptr<LiveOpsService> LiveOpsService::Instance() {
  return std::dynamic_pointer_cast<LiveOpsService>(ILiveOpsService::Instance());
}

// Members are initialised in the order of their declaration, so hasServer reads the host before
// config is moved into the client; it must stay declared above _cachedLiveOpsClient. The logger is
// copied into _logger because the client needs it too.
LiveOpsService::LiveOpsService(LiveOpsClientConfig config, std::shared_ptr<ILogger> logger,
                               std::shared_ptr<IFileSystem> fileSystem, IMetricRecorderFactory& recorderFactory,
                               std::shared_ptr<const ApplicationFacts> applicationInfo)
    : hasServer(platform::Endpoints::IsSet(config.LiveOpsHost)),
      _logger(logger),
      _cachedLiveOpsClient(
          LiveOpsClient(std::move(config), logger, [this](const auto& request) { TrackRequestCompleted(request); }),
          logger, std::move(fileSystem), std::move(applicationInfo)),
      _configComputationMetric(recorderFactory.CreateGauge("sdk.liveops.config_computation_time", "s")) {}

std::optional<ConfigGroup> LiveOpsService::GeneralConfigGroup() const {
  return GetConfigGroupById(ConfigGroup::kGeneralId);
}

std::vector<ConfigGroup> LiveOpsService::ConfigGroups() const {
  const std::lock_guard lock(mutex);
  return _configGroups;
}

SegmentationInfo LiveOpsService::SegmentationInfo() const {
  const std::lock_guard lock(mutex);
  return _segmentationInfo;
}

std::optional<LiveOpsApplication> LiveOpsService::LiveOpsApplication() const {
  const std::lock_guard lock(mutex);
  return activeApplication;
}

ConfigInfo LiveOpsService::ConfigInfo() const {
  const std::lock_guard lock(mutex);
  return configInfo;
}

// Returns a copy made under the lock; a pointer into _configGroups would dangle as soon as Publish
// replaces the list.
std::optional<ConfigGroup> LiveOpsService::GetConfigGroupById(std::string_view id) const {
  const std::lock_guard lock(mutex);
  const auto found = std::ranges::find(_configGroups, id, &ConfigGroup::Id);
  return found == _configGroups.end() ? std::nullopt : std::optional(*found);
}

// Filters the snapshot from ConfigGroups, so the mutex is free during the comparison and the
// service's own list stays whole.
std::vector<ConfigGroup> LiveOpsService::GetConfigGroupsByType(const std::optional<std::string>& type) const {
  std::vector<ConfigGroup> groups = ConfigGroups();
  std::erase_if(groups, [&](const ConfigGroup& group) { return group.Type() != type; });
  return groups;
}

engine::Task<> LiveOpsService::Initialize(std::string pelkoLabToken) {
  // The coroutine frame owns the service, which therefore outlives each suspension even if the
  // last outside owner lets go.
  const auto self = shared_from_this();
  _logger->LogTrace("Starting LiveOps service initialization");
  const liveops::LiveOpsApplication application = ResourcesApplicationProvider::ReadActiveApplication(*_logger);
  _cachedLiveOpsClient.Initialize(std::move(pelkoLabToken), application.EnvironmentName);
  {
    const std::lock_guard lock(mutex);
    activeApplication = application;
  }
  co_await Load();
  _logger->LogTrace("LiveOps service initialized");
}

engine::Task<> LiveOpsService::Load() {
  // The exchange tests and claims in one step, so two threads cannot both load. The claim comes
  // before the read: a later call returns at once, even while the first is still running.
  if (_previousConfigurationLoaded.exchange(true)) {
    _logger->LogTrace("Skipping previous configuration loading, it has already already loaded");
    co_return;
  }
  const auto self = shared_from_this();
  _logger->LogTrace("Loading previous configuration");
  // The pool job holds a plain this, which stays valid because self lives in this frame until the
  // job has been awaited.
  const auto reading = engine::RunOnPool([this] { return _cachedLiveOpsClient.GetLocalConfig(); });
  LiveOpsResponse response = co_await reading.Taken();
  const engine::Task<> update = ResolveAndUpdateConfig(std::move(response));
  co_await update;
  _logger->LogTrace("Previous configuration loaded");
}

engine::Task<> LiveOpsService::FetchConfig(std::string userId) {
  const auto self = shared_from_this();
  _logger->LogTrace("Starting fetching LiveOps config");
  // A copy, because PushAttributes may change the queue while the request is suspended; the
  // clean-up below needs to know what was really sent.
  const engine::Json sent = _pendingAttributes;
  const engine::Task<bool> request = Request(std::move(userId), sent, NetworkWarning::kToLogger);
  const bool succeeded = co_await request;
  // The queue is left whole, so the next fetch sends the same attributes again.
  if (!succeeded) co_return;

  // A value that was queued while the request ran has not been sent.
  for (const auto& [key, value] : sent.items()) {
    // If level 3 was sent and level 4 was queued meanwhile, the values differ and 4 stays for the
    // next fetch. If the queue still holds 3, the key is dropped.
    const engine::Json* queued = engine::FindMember(_pendingAttributes, key);
    if (queued && engine::JsonEquals(*queued, value)) _pendingAttributes.erase(key);
  }
  _firstConfigFetched = true;
}

engine::Task<> LiveOpsService::PushAttributes(std::string userId, engine::Json attributes) {
  const auto self = shared_from_this();
  _logger->LogTrace("Starting pushing User Attributes");
  if (_firstConfigFetched) {
    const engine::Task<bool> request = Request(std::move(userId), std::move(attributes), NetworkWarning::kToEngineLog);
    // The result is not needed: Request has already reported a failure and adjusted the source.
    co_await request;
  } else if (attributes.is_object()) {
    // Merges by top-level key, the later value winning: {level: 3, vip: true} updated with {level:
    // 4} leaves {level: 4, vip: true}. The check above matters because update throws for anything
    // but an object.
    _pendingAttributes.update(attributes);
  }
}

// Turns an exception into false, so its callers need no handler of their own. Resolving happens
// inside the try as well: an answer that arrives but cannot be computed counts as a failed
// request.
engine::Task<bool> LiveOpsService::Request(std::string userId, engine::Json attributes, NetworkWarning warning) {
  try {
    const auto fetch = _cachedLiveOpsClient.FetchConfig(std::move(userId), std::move(attributes));
    LiveOpsResponse response = co_await fetch.Taken();
    const engine::Task<> update = ResolveAndUpdateConfig(std::move(response));
    co_await update;
    co_return true;
  } catch (const std::exception&) {
    ReportFailure(std::current_exception(), warning);
    UpdateValuesAfterRequestFailed();
    co_return false;
  }
}

engine::Task<> LiveOpsService::ResolveAndUpdateConfig(LiveOpsResponse response) {
  // No groups means "keep the current ones", yet Publish still takes over the segmentation info
  // and the source of this response.
  if (response.WillProduceSameConfigAsPrevious) {
    Publish(response, std::nullopt);
  } else if (response.SegmentationData) {
    // The job gets its own copy of the response, as this coroutine needs the original for Publish
    // afterwards.
    const auto computing = engine::RunOnPool([this, response] { return ComputeOnDevice(response); });
    std::vector<ConfigGroup> groups = co_await computing.Taken();
    Publish(response, std::move(groups));
  } else {
    Publish(response, response.LiveOpsData.ConfigGroups);
  }
}

// Runs on a pool thread without the mutex, so it must work from the response alone and not touch
// the guarded fields.
std::vector<ConfigGroup> LiveOpsService::ComputeOnDevice(const LiveOpsResponse& response) const {
  const auto stopwatch = ForegroundOnlyStopwatchSource::SharedInstance().StartNew();
  const ConfigResponseData& data = response.LiveOpsData;
  std::vector<ConfigGroup> groups = ConfigResolver::ComputeConfig(UserSegmentation::Decode(data.Segmentation),
                                                                  *response.SegmentationData, *data.ConfigGroups);
  // Reached only when the computation succeeds; a throw above leaves the gauge as it was. Seconds
  // match the unit given to CreateGauge.
  _configComputationMetric->Record(stopwatch->Elapsed().TotalSeconds());
  return groups;
}

// Compares and stores under one lock, so that a concurrent Publish cannot slip in between and make
// the change flags wrong. An absent list keeps the groups, whereas an empty one clears them.
void LiveOpsService::Publish(const LiveOpsResponse& response, std::optional<std::vector<ConfigGroup>> groups) {
  std::unique_lock lock(mutex);
  const bool segmentationChanged = _segmentationInfo != response.LiveOpsData.Segmentation;
  const bool groupsChanged = groups && AreConfigGroupsDifferent(_configGroups, *groups);
  _segmentationInfo = response.LiveOpsData.Segmentation;
  configInfo = {response.Source};
  // Groups that merely come in another order are no change: with [a, b] in force, [b, a] is
  // discarded and the old order stays.
  if (groupsChanged) _configGroups = std::move(*groups);
  // Handlers may run inside this call and use the getters, which lock the same non-recursive
  // mutex; raising before the unlock would deadlock.
  lock.unlock();

  if (segmentationChanged) InvokeEventOnMainThread(&ILiveOpsService::SegmentationInfoUpdated);
  if (groupsChanged) InvokeEventOnMainThread(&ILiveOpsService::ConfigUpdated);
}

// On the main thread the handlers run before this returns. From elsewhere they run later, so the
// getters may by then show a newer state than the one that caused the event.
void LiveOpsService::InvokeEventOnMainThread(engine::Event<> ILiveOpsService::*event) {
  if (engine::MainThread::IsCurrent()) {
    (this->*event).Raise();
  } else {
    // The posted job shares ownership, which keeps the event's owner alive until the job has run.
    engine::MainThread::Post([self = shared_from_this(), event] { (*self.*event).Raise(); });
  }
}

void LiveOpsService::TrackRequestCompleted(const CompletedRequestInfo& request) const {
  // The client calls this between the answer and its return; an exception from a handler would
  // otherwise turn an answered request into a failed one.
  try {
    RequestCompleted.Raise(request);
  } catch (const std::exception&) {
    _logger->LogError("Error while invoking RequestCompleted", std::current_exception());
  }
}

void LiveOpsService::ReportFailure(const std::exception_ptr& failure, NetworkWarning warning) const {
  // Silences the log only: Request still returns false and the source is still relabelled.
  if (!hasServer || engine::ExitToken().IsCancelled()) return;
  // The HTTP failure sits one level down, inside the client's exception. Anything that lacks
  // either layer, such as an invalid document, is logged as a plain config error.
  const auto* request = ExceptionAs<LiveOpsRequestException>(failure);
  const auto* http = request ? ExceptionAs<HttpRequestExecutionException>(request->Inner()) : nullptr;
  if (!http) {
    const ExceptionInfo info = ExceptionInfo::Of(failure);
    _logger->LogError("Config error: {} {}", info.ShortName(), info.message);
  } else if (http->Cause() == HttpRequestFailureCause::Timeout ||
             http->Cause() == HttpRequestFailureCause::ConnectionError) {
    // A timeout or a lost connection is only a warning, sent to the log that the caller chose; an
    // HTTP failure with another cause is an error.
    const std::string message = fmt::format("Failed to fetch config due to network error: {}", http->what());
    warning == NetworkWarning::kToLogger ? _logger->LogWarning(message) : engine::Log::Warning(message);
  } else {
    _logger->LogError("Failed to fetch config. {}", http->what());
  }
}

void LiveOpsService::UpdateValuesAfterRequestFailed() {
  const std::lock_guard lock(mutex);
  // The values stay, but they no longer count as fresh from the server. A source other than Remote
  // is left alone.
  if (configInfo.Source == ConfigSource::Remote) configInfo = {ConfigSource::LocalCache};
}

}  // namespace sdk::liveops
