/*
 * Fills the dependency container in the order in which its parts need each other: file system and
 * network, then configuration, then logging, then metrics. RegisterCoreServices has to run
 * earlier, since it names the constructors by which the container makes the loggers, the metrics
 * and their outputs. The static accessors for logging and metrics get the new services last, once
 * both are initialized, and StopCoreServices takes them back.
 */
#include "sdk/core/boot/core_services.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "sdk/configuration/config.h"
#include "sdk/foundation/app/application_info.h"
#include "sdk/foundation/app/network_information.h"
#include "sdk/foundation/files/default_file_system.h"
#include "sdk/injection/constructors.h"
#include "sdk/injection/dependency_activator.h"
#include "sdk/telemetry/logging/engine_console_log_output.h"
#include "sdk/telemetry/logging/stream_logger_factory.h"
#include "sdk/telemetry/metrics/metrics_service.h"
#include "sdk/telemetry/otlp/open_telemetry_metrics_output.h"
#include "sdk/telemetry/otlp/otel_logger_output.h"

namespace sdk {
namespace {

void Provide(std::shared_ptr<IDependencyProvider> provider) {
  DependencyActivator::Instance().DependencyProviders.push_back(std::move(provider));
}

template <class T>
void ProvideTransient(typename TransientDependencyProvider<T>::Factory factory) {
  Provide(std::make_shared<TransientDependencyProvider<T>>(std::move(factory)));
}

// Makes a service together with the `Output` implementations the container can create, passed as
// an extra provider for this one call. A service that cannot be made throws, which fails the first
// phase.
template <class Service, class Output>
std::shared_ptr<Service> CreateWithAllOutputs() {
  const auto outputs = std::make_shared<InstantiatedCollectionProvider<Output>>();
  std::shared_ptr<Service> service = DependencyActivator::Instance().CreateInstance<Service>({outputs});
  if (!service) throw std::runtime_error(engine::TypeOf<Service>().name + " could not be created.");
  return service;
}

std::shared_ptr<StreamLoggerFactory> CreateLoggerFactory() {
  const auto factory = CreateWithAllOutputs<StreamLoggerFactory, ILogOutput>();
  Provide(ProvideSingleton<ILoggerFactory>(factory));
  // Whoever asks for an ILogger gets one named after its own type. The lambda holds a share of the
  // factory, so the factory lives at least as long as this provider.
  ProvideTransient<ILogger>([factory](const engine::TypeInfo& user) { return factory->Create(user.name); });
  return factory;
}

std::shared_ptr<MetricsService> CreateMetricsService() {
  const auto metrics = CreateWithAllOutputs<MetricsService, IMetricsOutput>();
  metrics->AddOrUpdateGlobalLabels({{"app", ApplicationInfo::ApplicationIdentifier()},
                                    {"app.version", ApplicationInfo::ApplicationVersion()},
                                    {"platform", ApplicationInfo::RuntimePlatformName()}});
  // A recorder factory that someone has already set stays in charge; only the no-op one is
  // replaced. The provider below then hands out whichever is the default.
  if (std::dynamic_pointer_cast<NoMetricsRecorderFactory>(IMetricRecorderFactory::Default())) {
    IMetricRecorderFactory::SetDefault(metrics);
  }
  Provide(ProvideSingleton(IMetricRecorderFactory::Default()));
  return metrics;
}

}  // namespace

void RegisterCoreServices() {
  engine::RegisterType<StreamLoggerFactory>("Pelko.Sdk.Logging.StreamLoggerFactory");
  // The list must match the constructor's parameters, since the container resolves each of them
  // from its providers.
  RegisterConstructor<StreamLoggerFactory, IConfigService, std::vector<ILogOutput>>();
  RegisterConstructor<EngineConsoleLogOutput, IConfigHandle<LoggerConfig>>();
  RegisterConstructor<OtelLoggerOutput, IConfigHandle<OtelLoggerConfig>>();

  engine::RegisterType<MetricsService>("Pelko.Sdk.Metrics.MetricsService");
  RegisterConstructor<MetricsService, std::vector<IMetricsOutput>, ILogger>();
  RegisterConstructor<OpenTelemetryMetricsOutput, IConfigHandle<OpenTelemetryMetricsConfig>, ILogger>();
}

engine::Task<> StartCoreServices() {
  ProvideTransient<IFileSystem>([](const engine::TypeInfo&) { return std::make_shared<DefaultFileSystem>(); });
  Provide(ProvideSingleton(INetworkInformation::Default()));

  co_await Configuration::Config::Initialize();
  Provide(ProvideSingleton(Configuration::Config::Service()));
  Provide(std::make_shared<ConfigHandleDependencyProvider>());

  // Logging comes first because MetricsService takes an ILogger, which CreateLoggerFactory
  // provides.
  const std::shared_ptr<StreamLoggerFactory> loggers = CreateLoggerFactory();
  const std::shared_ptr<MetricsService> metrics = CreateMetricsService();
  loggers->Initialize();
  co_await metrics->Initialize();
  MetricsService::SetInstance(metrics);
  LoggerFactory::SetInstance(loggers);
}

void StopCoreServices() {
  DependencyActivator::InitializeOnDomainReload();
  Configuration::Config::Deinitialize();
  MetricsService::SetInstance(nullptr);
  // Bringing back the no-op default also lets the next CreateMetricsService install its own
  // service, as it replaces no other.
  IMetricRecorderFactory::SetDefault(nullptr);
  LoggerFactory::SetInstance(nullptr);
}

}  // namespace sdk
