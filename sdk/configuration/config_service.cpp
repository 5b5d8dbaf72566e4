/*
 * Runs the configuration catalog from start-up on: it starts the patch sources, has their patches
 * applied, tells the handles what changed, and last makes the downloader for external content.
 * `Initialize` needs a loaded catalog and keeps this order because the update reads from the
 * sources, and the cache takes its limits from the patched catalog. Later updates enter through
 * `RequestCatalogUpdate` and end in the same `UpdateCatalog` as the first.
 */
#include "sdk/configuration/config_service.h"

#include <filesystem>
#include <stdexcept>
#include <utility>

#include "sdk/configuration/external/expandable.h"
#include "sdk/configuration/external/expandable_config.h"
#include "sdk/configuration/patching/patching_config.h"
#include "sdk/configuration/serialization/config_serializer.h"
#include "sdk/foundation/app/application_info.h"
#include "sdk/foundation/app/time.h"
#include "sdk/foundation/cache/content_downloader.h"
#include "sdk/foundation/cache/file_content_cache.h"
#include "sdk/foundation/logging/logger.h"

namespace sdk {
namespace {

// A handler's exception is logged here, so it cannot fail the initialization or the update that
// raised the event.
void RaiseLoggingFailure(const engine::Event<>& event, ILogger& logger, std::string_view message) {
  try {
    event.Raise();
  } catch (const std::exception&) {
    logger.LogError(message, std::current_exception());
  }
}

FileContentCacheOptions ExternalCacheOptions(const ExpandableConfig& config) {
  return {.RetentionPolicy = {config.ExternCacheRetentionDuration(), config.ExternCacheRetentionSessions},
          .SendMetrics = false,
          .CacheName = "extern-config"};
}

std::string ExternalCacheFolder() {
  return std::filesystem::path(ApplicationInfo::PersistentDataPath()) / "pk-extern-config-cache";
}

}  // namespace

// The provider is copied, not moved, because the serializer settings need it too: both share one
// slot, which `PrepareExternalCache` fills only after values have been read.
ConfigService::ConfigService(std::shared_ptr<ILogger> logger, std::shared_ptr<IFileSystem> fileSystem,
                             std::shared_ptr<IMetricRecorderFactory> metricRecorderFactory,
                             std::shared_ptr<const ICatalogProvider> catalogProvider, PatchSources patchSources,
                             std::shared_ptr<ExternalConfig::ExpandableDownloaderProvider> expandableDownloaderProvider)
    : logger(std::move(logger)),
      fileSystem(std::move(fileSystem)),
      metricRecorderFactory(std::move(metricRecorderFactory)),
      expandableDownloaderProvider(expandableDownloaderProvider),
      patchSources(std::move(patchSources)),
      configCatalog(std::make_shared<ConfigCatalog>(std::move(catalogProvider),
                                                    ConfigSerializerSettings::Create(expandableDownloaderProvider))) {}

engine::Task<> ConfigService::Initialize() {
  // The exchange lets one caller through; another returns at once, even while the first is still
  // running, until `Deinitialize` clears the flag.
  if (isInitialized.exchange(true)) co_return;

  // Keeps the service alive while the coroutine is suspended.
  const auto self = shared_from_this();
  StartPatchSources();
  co_await UpdateCatalog();
  co_await PrepareExternalCache();
  RaiseLoggingFailure(Initialized, *logger, "Error invoking ConfigService.Initialized event.");
}

void ConfigService::StartPatchSources() {
  // Read before this run's patches are applied, so the update that follows cannot change the
  // priorities it is sorted by.
  const auto patchingConfig = GetConfig<PatchingConfig>();
  if (!patchingConfig) throw std::logic_error("The catalog must be loaded before the service is initialized.");

  // Tests whether there is a priority, not its value: a source with priority 0 stays, while one
  // without any leaves the list and is never initialized.
  std::erase_if(patchSources, [&](const auto& source) { return !patchingConfig->PriorityOf(*source); });
  CompletePatchDataFactory::Initialize(patchingConfig);
  configCatalog->SetPatchSources(patchSources);
  for (const auto& source : patchSources) source->Initialize();
}

engine::Task<> ConfigService::PrepareExternalCache() {
  try {
    const auto cache =
        std::make_shared<FileContentCache>(fileSystem, logger, ITime::Default(), metricRecorderFactory,
                                           ExternalCacheFolder(), ExternalCacheOptions(*GetConfig<ExpandableConfig>()));
    co_await cache->Initialize();
    const engine::Task<> pruning = cache->Prune();
    co_await pruning;
    // Published last, so that nobody gets a downloader whose cache is not yet initialized and
    // pruned.
    expandableDownloaderProvider->SetValue(std::make_shared<ContentDownloader>(cache));
  } catch (const std::exception&) {
    // Only external values need the cache, so everything else goes on without it.
    logger->LogError("Failed to prepare the external configuration cache.", std::current_exception());
  }
}

void ConfigService::Deinitialize() {
  for (const auto& source : patchSources) source->Deinitialize();
  isInitialized = false;
}

// Nobody awaits the task, so `UpdateIfPossible` has to log its failures itself.
void ConfigService::RequestCatalogUpdate() { UpdateIfPossible(); }

engine::Task<> ConfigService::UpdateIfPossible() {
  const auto self = shared_from_this();
  try {
    // Caught just below: a request before `Initialize` or after `Deinitialize` ends as a log
    // entry, not as an exception for the caller.
    if (!isInitialized) throw std::logic_error("ConfigService is not initialized.");
    if (configCatalog->IsUpdatePossible()) co_await UpdateCatalog();
  } catch (const std::exception&) {
    logger->LogError("Error updating catalog", std::current_exception());
  }
}

engine::Task<> ConfigService::UpdateCatalog() {
  const auto self = shared_from_this();
  const PatchingResult result = co_await configCatalog->UpdateAsync();
  for (const std::string& configId : result.ModifiedConfigIds) {
    // An id without a registered type has no handles to tell, so it is passed over.
    if (const engine::TypeInfo* type = Configuration::ConfigInfo::GetConfigType(configId)) {
      // The lambda refers to the local `type`, so it is valid only during this call.
      configHandleSource.NotifyConfigChanged(*type, [&] { return GetConfig(*type); });
    }
  }
  RaiseLoggingFailure(CatalogUpdated, *logger, "Error invoking CatalogUpdated event");
}

}  // namespace sdk
