/*
 * Declares the service that joins the catalog, the patch sources and the handles. Reads go
 * straight to `configCatalog`, while `Initialize` and the updates change what it holds and then
 * inform `configHandleSource`. The coroutines hold a shared pointer to the service, which is why
 * it must be owned by one.
 */
#pragma once

#include <atomic>
#include <memory>

#include "engine/core/event.h"
#include "sdk/configuration/config.h"
#include "sdk/configuration/config_catalog.h"

namespace sdk {

class IFileSystem;
class ILogger;
class IMetricRecorderFactory;
namespace ExternalConfig {
class ExpandableDownloaderProvider;
}

/// Make it with `std::make_shared`, after `RegisterConfigurationTypes`.
class ConfigService final : public IConfigService, public std::enable_shared_from_this<ConfigService> {
 public:
  ConfigService(std::shared_ptr<ILogger> logger, std::shared_ptr<IFileSystem> fileSystem,
                std::shared_ptr<IMetricRecorderFactory> metricRecorderFactory,
                std::shared_ptr<const ICatalogProvider> catalogProvider, PatchSources patchSources,
                std::shared_ptr<ExternalConfig::ExpandableDownloaderProvider> expandableDownloaderProvider);

  bool IsInitialized() const override { return isInitialized; }
  engine::Task<> Initialize() override;
  void Deinitialize() override;
  void RequestCatalogUpdate() override;
  // Has to come before `Initialize`, which reads its priorities from the loaded catalog.
  void LoadDefaultCatalog() override { configCatalog->Load(); }
  using IConfigService::GetConfig;

  /// Applies the patches and tells the handles of the configurations that changed.
  engine::Task<> UpdateCatalog();

  /// After the handles have heard of an update.
  engine::Event<> CatalogUpdated;
  engine::Event<> Initialized;

 private:
  // This override alone would hide the base's other `GetConfig` overloads; the using-declaration
  // above keeps them callable.
  ConfigObject GetConfig(const engine::TypeInfo& type) const override { return configCatalog->GetConfig(type); }
  ConfigHandleSource& HandleSource() override { return configHandleSource; }

  void StartPatchSources();
  engine::Task<> UpdateIfPossible();
  engine::Task<> PrepareExternalCache();

  std::shared_ptr<ILogger> logger;
  std::shared_ptr<IFileSystem> fileSystem;
  std::shared_ptr<IMetricRecorderFactory> metricRecorderFactory;
  std::shared_ptr<ExternalConfig::ExpandableDownloaderProvider> expandableDownloaderProvider;
  ConfigHandleSource configHandleSource;
  // After `Initialize`, only the sources that have a priority, so `Deinitialize` reaches no
  // others.
  PatchSources patchSources;
  std::shared_ptr<ConfigCatalog> configCatalog;
  // Set at the start of `Initialize`, not at its end.
  std::atomic<bool> isInitialized = false;
};

}  // namespace sdk
