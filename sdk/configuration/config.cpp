#include "sdk/configuration/config.h"

#include "engine/core/global.h"

#include <exception>
#include <string_view>

#include "engine/core/application.h"
#include "sdk/configuration/catalog_provider.h"
#include "sdk/configuration/config_exceptions.h"
#include "sdk/configuration/config_service.h"
#include "sdk/configuration/external/expandable.h"
#include "sdk/foundation/files/file_system.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/foundation/metrics/metric_recorder.h"
#include "sdk/foundation/shared_slot.h"
#include "sdk/foundation/types/reflection_utility.h"

namespace sdk::Configuration {
namespace {

constexpr std::string_view kCategory = "Pelko.Sdk.Configuration.Config";

/// The configuration service of the running app.
struct ConfigState {
  SharedSlot<IConfigService> activeService;
  engine::Subscription quitSubscription = engine::Subscription::kNone;
};

ConfigState& TheConfig() { return engine::Global<ConfigState>(); }

PatchSources CreatePatchSources() {
  PatchSources sources;
  for (const engine::TypeInfo* type : ReflectionUtility::GetImplementingTypes<IPatchSource>()) {
    if (auto source = type->Create<IPatchSource>()) sources.push_back(std::move(source));
  }
  return sources;
}

}  // namespace

std::shared_ptr<IConfigService> Config::Service() { return TheConfig().activeService.Get(); }

std::shared_ptr<IConfigService> Config::RequireService() {
  if (auto service = Service()) return service;
  throw ConfigNotInitializedException();
}

bool Config::IsInitialized() {
  const auto service = Service();
  return service && service->IsInitialized();
}

engine::Event<>& Config::Initialized() {
  struct KeptEvent {
    engine::Event<> event;
  };
  engine::Event<>& event = engine::Global<KeptEvent>().event;
  return event;
}

void Config::Create() {
  if (Service()) return;

  const auto logger = LoggerFactory::Create(kCategory);
  const auto fileSystem = IFileSystem::Default();
  const auto service = std::make_shared<ConfigService>(
      logger, fileSystem, IMetricRecorderFactory::Default(),
      std::make_shared<RuntimeCatalogProvider>(logger, fileSystem), CreatePatchSources(),
      std::make_shared<ExternalConfig::ExpandableDownloaderProvider>());
  try {
    service->LoadDefaultCatalog();
  } catch (const std::exception&) {
    logger->LogError("Failed to load the configuration catalog.", std::current_exception());
  }
  TheConfig().activeService.Set(service);
}

engine::Task<> Config::Initialize() {
  if (IsInitialized()) co_return;

  Create();
  const auto service = Service();
  co_await service->Initialize();
  TheConfig().quitSubscription = engine::Application::OnQuit().Subscribe(engine::Process(), &Deinitialize);
  try {
    Initialized().Raise();
  } catch (const std::exception&) {
    LoggerFactory::Create(kCategory)->LogError("Exception while invoking Config.Initialized", std::current_exception());
  }
}

void Config::Deinitialize() {
  engine::Application::OnQuit().Unsubscribe(TheConfig().quitSubscription);
  if (const auto service = Service()) service->Deinitialize();
  TheConfig().activeService.Set(nullptr);
}

void Config::RequestCatalogUpdate() {
  if (IsInitialized()) Service()->RequestCatalogUpdate();
}

}  // namespace sdk::Configuration
