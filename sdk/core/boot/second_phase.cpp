/*
 * Starts ads, analytics, attribution and customer support once the first phase has succeeded, and
 * announces the SDK as initialized. RunSteps awaits the remote variables and the monetization
 * profile, starts analytics, then leaves the rest to ContinueWhenOnline, which polls for a network
 * on its own. Services report to `_initializationStatus`, whose completion leads to
 * OnSdkInitialized, the point where the game is told. GoesOn is asked after the waits, so a quit
 * ends the chain.
 */
#include "sdk/core/boot/second_phase.h"

#include <exception>
#include <functional>
#include <limits>
#include <utility>

#include "engine/core/application.h"
#include "platform/network.h"
#include "sdk/ads/contracts/ad_provider_selection_config.h"
#include "sdk/ads/contracts/ad_providers.h"
#include "sdk/configuration/config.h"
#include "sdk/core/ad_reporting/ad_event_relay.h"
#include "sdk/core/boot/core_initializer.h"
#include "sdk/core/monetization/player_monetization_profile.h"
#include "sdk/core/privacy/privacy_service.h"
#include "sdk/foundation/app/application_info.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/injection/cross_module_service_provider.h"
#include "sdk/services/attribution/attribution_event_counter.h"
#include "sdk/services/boot_signals.h"
#include "sdk/services/contracts/bridge_services.h"
#include "sdk/services/static_events.h"
#include "sdk/services/variables/tarvik_config.h"

namespace sdk {
namespace {

constexpr double kReachabilityPollSeconds = 3;

std::shared_ptr<ILogger> Logger() { return LoggerFactory::Create("PelkoGames.PelkoKorvel.PelkoBridge"); }

std::shared_ptr<ads::IAdverts> CreateAdverts() {
  using Limits = std::numeric_limits<int>;
  const auto selection = Configuration::Config::GetHandle<ads::AdProviderSelectionConfig>()->Config();
  const bool forceDummy =
      ApplicationInfo::IsEditor() ? selection->ForceDummyAdsInEditor : selection->ForceDummyAdsOnDevice;

  CrossModuleServiceProvider lookup;
  // The highest priority makes the dummy win over the real providers; the lowest leaves it as the
  // last resort when nothing else is found. It has to be set before the GetService calls below.
  lookup.SetPriority(ads::AdProviderSelectionConfig::kDummyProviderName, forceDummy ? Limits::max() : Limits::min());
  const DependencyProviders providers = {ProvideSingleton(lookup.GetService<ads::IRewardedAdProvider>()),
                                         ProvideSingleton(lookup.GetService<ads::IInterstitialAdProvider>()),
                                         ProvideSingleton(lookup.GetService<ads::IBannerAdProvider>())};
  return DependencyActivator::Instance().CreateImplementation<ads::IAdverts>("IAdverts", providers);
}

/// One service's failure must not keep the others from starting.
void StartService(const std::string& name, const std::function<void()>& start) {
  try {
    start();
  } catch (const std::exception&) {
    Logger()->LogError("Exception initializing " + name, std::current_exception());
  }
}

/// False once the app quits: a quit lets the work in flight end, and a step that ends then must start nothing, since
/// what it would start needs the services that the quit has torn down.
bool GoesOn() { return !engine::Application::IsQuitting(); }

void WarnOfMissingService(std::string_view kind) {
  Logger()->LogWarning("No {} service found{}.", kind,
                       ApplicationInfo::IsEditor() ? " or it's not supported in the editor" : "");
}

void InitializeCustomerSupport() {
  if (CustomerSupportImplementation* support = PelkoBridgeServices::CustomerSupport()) {
    StartService(ReflectionUtility::FullNameOf(*support), [support] { support->Initialize(); });
  }
}

/// As a task of its own, so that a failure is logged and holds up nothing else.
engine::Task<> StartAdsInitialization() { co_await ads::IAdverts::Instance->InitializeAsync(); }

void SendConsents() {
  using DataPrivacy::ConsentKind;
  using DataPrivacy::ConsentStatus;
  constexpr std::pair<ConsentKind, void (ICollectedService::*)(bool)> kSetters[] = {
      {ConsentKind::AboveRequiredAge, &ICollectedService::SetUserIsAboveRequiredAge},
      {ConsentKind::TermsAndConditions, &ICollectedService::SetTermsAndConditionsAcceptance},
      {ConsentKind::Tracking, &ICollectedService::SetAnalyticsTrackingConsentGranted},
      {ConsentKind::AdsTailoring, &ICollectedService::SetTailoredAdsConsentGranted},
  };
  for (const auto& [kind, setter] : kSetters) {
    const ConsentStatus status = DataPrivacy::PrivacyService::Instance().GetConsentStatus(kind);
    // Undecided counts as allowed, and any other status as refused. With Tracking refused, each
    // attribution and analytics service gets `SetAnalyticsTrackingConsentGranted(false)`.
    const bool isAllowed = status == ConsentStatus::Granted || status == ConsentStatus::NotDetermined;
    for (ICollectedService* service : PelkoBridgeServices::AttributionsAndAnalytics()) (service->*setter)(isAllowed);
  }
}

}  // namespace

engine::Task<> SecondPhase::Run() {
  try {
    co_await RunSteps();
  } catch (const std::exception&) {
    // Quitting cancels whatever is awaited, which is no failure.
    if (engine::ExitToken().IsCancelled()) co_return;
    Tarvik::Config::GiveUp();
    Logger()->LogError("Pelko SDK second phase of initialization failed.", std::current_exception());
  }
}

engine::Task<> SecondPhase::RunSteps() {
  // Waits here if the first phase is still running, so this phase may be started before that one
  // has ended.
  const bool firstPhaseSucceeded = co_await CoreInitializer::GetFirstInitializationPhaseResultAsync();
  if (!firstPhaseSucceeded || !GoesOn()) co_return;

  co_await Tarvik::Config::Initialize();
  if (!GoesOn()) co_return;
  ads::IAdverts::Instance = CreateAdverts();
  co_await PlayerMonetizationProfile::Initialize();
  if (!GoesOn()) co_return;

  // The handlers and the total are in place before the services start, since a service may report
  // from within its Initialize. With the total still at 0, that first report would complete the
  // whole initialization.
  Events::onInitialized.Subscribe(this, SendConsents);
  _initializationStatus.Completed.Subscribe(this, &SecondPhase::OnSdkInitialized);
  _initializationStatus.SetComponentsToInitialize(PelkoBridgeServices::ServiceCount());
  InitializeAnalytics();
  _analyticsHelper.Start();
  // Not awaited: an offline device would otherwise keep FollowApplication from being reached, and
  // pauses would go unnoticed.
  ContinueWhenOnline();
  FollowApplication();
  // Marks the end of these steps. Services may still be reporting, and OnSdkInitialized may come
  // later.
  Logger()->LogInfo("Pelko SDK initialization completed.");
}

OnInitializedCallback SecondPhase::ReportToStatus() {
  // Services may keep the callback longer than this object lives. The Ref turns empty with the
  // status, and a late report then does nothing.
  return [status = engine::Ref<InitializationStatus>(&_initializationStatus)] {
    if (status) status->OnInnerComponentInitialized();
  };
}

void SecondPhase::InitializeAnalytics() {
  if (PelkoBridgeServices::Analytics().empty()) WarnOfMissingService("analytics");
  for (const auto& service : PelkoBridgeServices::Analytics()) {
    StartService(service->ServiceName(), [&] { service->Initialize(ReportToStatus()); });
  }
}

void SecondPhase::InitializeAttribution() {
  if (PelkoBridgeServices::Attributions().empty()) WarnOfMissingService("attribution");
  for (const auto& service : PelkoBridgeServices::Attributions()) {
    // Services without this interface are not started here. The ID passed below is a remote
    // variable, so `Tarvik::Config::Initialize` has to be done by now.
    if (auto* withCallback = dynamic_cast<IAttributionWithInitializationCallback*>(service.get())) {
      StartService(service->ServiceName(),
                   [&] { withCallback->Initialize(Tarvik::Config::ZARVOING_ID().Value(), ReportToStatus()); });
    }
  }
}

// The remote variables, which ads and attribution need, were awaited before this starts.
engine::Task<> SecondPhase::ContinueWhenOnline() {
  while (!platform::GetNetwork().IsReachable()) co_await engine::DelaySeconds(kReachabilityPollSeconds);
  if (!GoesOn()) co_return;

  // Not awaited, so slow ad networks do not delay attribution and customer support.
  StartAdsInitialization();
  InitializeAttribution();
  AttributionEventCounter::Initialize();
  InitializeCustomerSupport();
  // The grace period starts with the network. After 60 seconds offline it ends at about 65, so the
  // wait for a connection does not use it up.
  _initializationStatus.StartInitializationGracePeriod();
}

void SecondPhase::FollowApplication() {
  engine::Application::OnPause().Subscribe(this, [this](bool paused) {
    _analyticsHelper.OnApplicationPause(paused);
    for (ICollectedService* service : PelkoBridgeServices::AttributionsAndAnalytics()) {
      service->OnApplicationPause(paused);
    }
  });
  // A window can be closed without a pause first, which would lose this launch's play time and its session's end.
  engine::Application::OnQuit().Subscribe(this, [this] {
    // If the app is already paused, the pause handler above has told the helper, and a second call
    // would repeat it.
    if (!engine::Application::IsPaused()) _analyticsHelper.OnApplicationPause(true);
  });
}

// The ads are wired before anybody else hears of it, since the game's handlers load and show ads at once.
void SecondPhase::OnSdkInitialized() {
  if (!GoesOn()) return;
  BootSignals::IsInitialized = true;
  SubscribeToAdEvents(this, *ads::IAdverts::Instance);
  // A failure here is logged and `Events::OnInitialized` still follows, so the game can start
  // without this analytics.
  StartService("AdsAnalytics",
               [this] { adAnalytics.emplace(ads::IAdverts::Instance, *Configuration::Config::Service()); });
  Events::OnInitialized();
}

}  // namespace sdk
