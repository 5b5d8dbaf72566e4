/*
 * Runs the first boot phase step by step and lets the rest of the SDK wait for its outcome. Core
 * services come first, because later steps take what they need from the container; then come the
 * initialization semaphores, the privacy flow and the identifiers. The outcome goes into a global
 * completion source that SecondPhase awaits, and a flag and an event in BootSignals follow.
 * Shutdown undoes the work from the top layer down.
 */
#include "sdk/core/boot/core_initializer.h"

#include "engine/core/global.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/scene/scene.h"
#include "sdk/core/boot/core_services.h"
#include "sdk/core/pelko_korvel.h"
#include "sdk/core/privacy/privacy_analytics_sender.h"
#include "sdk/core/privacy/privacy_service.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/injection/dependency_activator.h"
#include "sdk/liveops/live_ops_service_interface.h"
#include "sdk/services/boot_signals.h"
#include "sdk/services/contracts/bridge_services.h"
#include "sdk/services/contracts/initialization_semaphore.h"
#include "sdk/services/identity/device_identifiers.h"
#include "sdk/services/identity/identifiers.h"
#include "sdk/services/identity/manifest.h"
#include "sdk/services/variables/tarvik_config.h"

namespace sdk {
namespace {

using privacy::IPrivacyService;

constexpr char kPrivacySceneName[] = "Pelko Games DataPrivacy Scene";

struct CoreInitializerState {
  std::shared_ptr<PrivacyAnalyticsSender> _privacyAnalyticsSender;
};

CoreInitializerState& Initializer() { return engine::Global<CoreInitializerState>(); }

std::shared_ptr<ILogger> Logger() { return LoggerFactory::Create("PelkoGames.PelkoKorvel.CoreInitializer"); }

// `KeptResult` gives the result a global of its own, made by whichever call comes first. That lets
// a caller await the outcome before the phase has begun.
const engine::CompletionSource<bool>& FirstPhaseResult() {
  struct KeptResult {
    engine::CompletionSource<bool> result;
  };
  const engine::CompletionSource<bool>& result = engine::Global<KeptResult>().result;
  return result;
}

void CreatePrivacyService() {
  DependencyActivator& activator = DependencyActivator::Instance();
  IPrivacyService::Instance = activator.CreateImplementation<IPrivacyService>("IPrivacyService");
  // Offered to the container as well, so that objects it makes later can take the service as a
  // dependency.
  activator.DependencyProviders.push_back(ProvideSingleton(IPrivacyService::Instance.Get()));
}

engine::Task<> WaitForSemaphores() {
  const auto semaphores = DependencyActivator::Instance().InstantiateAllImplementors<ISdkInitializationSemaphore>();
  if (semaphores.empty()) co_return;

  Logger()->LogTrace("Pelko SDK will wait with initialization until {} semaphores yield.", semaphores.size());
  try {
    std::vector<engine::Task<>> waits;
    // All waits are gathered before they are awaited together, so semaphores of 2 and 5 seconds
    // hold the boot for about 5 seconds, not 7.
    for (const auto& semaphore : semaphores) waits.push_back(semaphore->WaitUntilReady());
    co_await engine::WhenAll(waits);
  } catch (const std::exception&) {
    Logger()->LogError("One of the semaphores failed while executing. Pelko SDK will initialize now.",
                       std::current_exception());
  }
}

engine::Task<> RunPrivacyFlow() {
  co_await IPrivacyService::Instance->InitializeAsync();
  Initializer()._privacyAnalyticsSender = DependencyActivator::Instance().CreateInstance<PrivacyAnalyticsSender>();
  Initializer()._privacyAnalyticsSender->Initialize();
  co_await IPrivacyService::Instance->RunFlowIfNeededAsync();
  DataPrivacy::PrivacyService::Instance().Initialize();
}

engine::Task<> LeavePrivacyScene() {
  if (engine::Scenes::Active().Name() != kPrivacySceneName) co_return;
  // Loads the next scene in build order: from index 0 it goes to 1. A game that starts in a scene
  // of another name stays there.
  const engine::SceneRequest request = engine::Scenes::Load(engine::Scenes::Active().BuildIndex() + 1);
  while (!request.IsDone()) co_await engine::NextPump();
  if (!request.Succeeded()) Logger()->LogError("The scene after the privacy scene could not be loaded.");
}

/// The privacy flow can outlast a game's patience, as it does offline, and the game must not start on its defaults
/// then.
void ApplyLastGoodVariables() {
  const auto service = liveops::ILiveOpsService::Instance();
  if (service && service->GeneralConfigGroup()) Tarvik::Config::ApplyPendingConfigUpdates();
}

// The order carries dependencies: the container is filled before services are collected and
// created, and the privacy service exists before its flow runs.
engine::Task<> RunFirstPhaseSteps() {
  co_await StartCoreServices();
  ApplyLastGoodVariables();
  PelkoBridgeServices::CollectServiceImplementations();
  CreatePrivacyService();
  co_await WaitForSemaphores();
  co_await RunPrivacyFlow();
  co_await DeviceIdentifiers::UpdateIdentifiersAsync();
  co_await LeavePrivacyScene();
  Events::OnPrivacyFlowCompleted();
  PelkoKorvelManifestConfiguration::Initialise();
  Identifiers::Initialize();
}

}  // namespace

engine::Task<> CoreInitializer::FirstInitializationPhaseAsync() {
  try {
    co_await RunFirstPhaseSteps();
    FirstPhaseResult().TrySetResult(true);
  } catch (const std::exception&) {
    // Quitting cancels whatever is awaited, which is no failure.
    if (engine::ExitToken().IsCancelled()) co_return;
    Logger()->LogError("Pelko SDK first phase of initialization failed.", std::current_exception());
    Tarvik::Config::GiveUp();
    FirstPhaseResult().TrySetResult(false);
  }
  // The flag is set before the event is raised, so a handler that reads it sees the finished
  // state, and code that comes too late for the event can go by the flag.
  BootSignals::IsPreInitializationCompleted = true;
  BootSignals::PreInitializationCompleted.RaiseGuarded(
      [](const std::exception&) { Logger()->LogError(std::current_exception()); });
}

engine::Task<bool> CoreInitializer::GetFirstInitializationPhaseResultAsync() { return FirstPhaseResult().GetTask(); }

engine::Task<> CoreInitializer::SecondInitializationPhaseAsync() {
  return PelkoKorvel::Initialization().InitializeAsync();
}

// The sender and the services go before StopCoreServices empties the container they were made
// from.
void CoreInitializer::Shutdown() {
  Initializer()._privacyAnalyticsSender = nullptr;
  PelkoBridgeServices::Reset();
  IPrivacyService::Instance = nullptr;
  StopCoreServices();
}

engine::Task<> CoreAutomaticInitialize::Initialize() {
  co_await CoreInitializer::FirstInitializationPhaseAsync();
  // The second phase is started even after a failed first one. SecondPhase reads the outcome
  // itself and stops there if it is false.
  if (!PelkoBridge::UseManualInitialization) co_await CoreInitializer::SecondInitializationPhaseAsync();
}

}  // namespace sdk
