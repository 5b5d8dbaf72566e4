/*
 * Keeps the remote variables and the player's identifiers in step with the live-ops service.
 * `Initialize` subscribes to the service's events, initializes the service, runs both update
 * handlers once by hand, fetches, and only then tells those who wait in `onInitialized`. Later
 * updates take the same handlers: one copies the general group into the variable database, the
 * other spreads the segmentation over observables, identifiers and the refresh relay. What has to
 * talk to the service goes through `RequireService` and throws without one, while the getters at
 * the end fall back to empty values.
 */
#include "sdk/services/variables/tarvik_config.h"

#include "engine/core/global.h"

#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/liveops/live_ops_service_interface.h"
#include "sdk/services/identity/identifiers.h"
#include "sdk/services/identity/manifest.h"
#include "sdk/services/tracking/analytics_event_tracker.h"
#include "sdk/services/variables/dynamic_variable.h"
#include "sdk/services/variables/refresh_relay.h"

namespace sdk::Tarvik {
namespace {

using liveops::ILiveOpsService;

constexpr char kLogCategory[] = "PelkoGames.Tarvik.Config";

class EngineRequestEvent final : public AnalyticsEvent {
 public:
  explicit EngineRequestEvent(const liveops::CompletedRequestInfo& request)
      : AnalyticsEvent(EventCategory::remote_configuration_fetch_event, "engine_request_event") {
    AddData("request_path", request.RequestPath);
    AddData("success", !request.Error);
    AddData("error", request.Error);
    AddData("request_time_milliseconds", request.Duration.Ticks() / engine::TimeSpan::kTicksPerMillisecond);
    AddData("liveops_user_id", request.UserId);
  }
};

/// The app's identifiers and the handlers that wait for the first configuration.
struct ConfigState {
  engine::Event<> onInitialized;
  Observable<std::vector<std::string>> variantIds{{}};
  Observable<std::string> variantId{"000"};
  Observable<std::string> zarvoingId{""};
  Observable<std::string> scopeId{"000"};
  Observable<std::string> overrideId{"000"};
};

ConfigState& State() { return engine::Global<ConfigState>(); }

LiveOpsConfigRefreshRelay& Relay() {
  // The local struct gives `engine::Global` a type that no other code can name, so this function
  // is the one way to the instance.
  struct KeptRelay {
    LiveOpsConfigRefreshRelay relay;
  };
  LiveOpsConfigRefreshRelay& relay = engine::Global<KeptRelay>().relay;
  return relay;
}

std::shared_ptr<ILiveOpsService> RequireService() {
  std::shared_ptr<ILiveOpsService> service = ILiveOpsService::Instance();
  if (!service) throw std::runtime_error("There is no live-ops service.");
  return service;
}

// Keeps a failing step from unwinding into the service that raised the event, or from ending
// `Initialize`. Only exceptions derived from `std::exception` are caught; others pass through.
void LoggingFailure(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception&) {
    LoggerFactory::Create(kLogCategory)->LogError(std::current_exception());
  }
}

// Throws before it changes anything, so a missing group leaves the previous values and hash in
// place. The event comes last, so that its handlers find the new variables and the new hash.
void CopyGeneralGroup() {
  const std::optional<liveops::ConfigGroup> general = RequireService()->GeneralConfigGroup();
  if (!general) throw std::runtime_error("The live-ops configuration has no group 'general'.");
  Config::DvrDatabase().Update(general->Variables());
  Config::SegmentationIdentifiers().ConfigHash = general->Hash().value_or("");
  Config::SegmentationIdentifiers().IdentifiersChanged.Raise();
}

// `info.VariantIds` is needed twice, as a list and as JSON text, and is therefore not moved like
// the other members. The event is raised after the identifiers and the relay's predicates have
// been replaced.
void CopySegmentation() {
  liveops::SegmentationInfo info = RequireService()->SegmentationInfo();
  Config::VariantIds().SetValue(info.VariantIds);
  Config::VariantId().SetValue(engine::DumpJson(info.VariantIds));
  SegmentationIdentifiers& identifiers = Config::SegmentationIdentifiers();
  identifiers.PlayerSegmentsId = std::move(info.SegmentBitArray);
  identifiers.SegmentationNames = std::move(info.SegmentNames);
  Relay().EventPredicatesForRefresh = std::move(info.SegmentationEventPredicates);
  identifiers.IdentifiersChanged.Raise();
}

// Applying comes first, so that subscribers read the new values. The event is also raised when
// automatic applying is off or the copy has failed; the database then still holds the earlier
// values.
void OnConfigUpdated() {
  if (Config::AutomaticallyApplyConfigUpdates) Config::ApplyPendingConfigUpdates();
  LoggingFailure([] { Config::ConfigUpdated.Raise(); });
}

void OnSegmentationInfoUpdated() { LoggingFailure(CopySegmentation); }

void OnRequestCompleted(const liveops::CompletedRequestInfo& request) {
  AnalyticsEventTracker::TrackEvent(EngineRequestEvent(request));
}

// The parameters are taken by value because they must outlive the caller's frame while the
// coroutine is suspended. If the owner dies during the wait, the handler is dropped.
engine::Task<> CallInNextFrame(engine::Lifetime owner, std::function<void()> handler) {
  co_await engine::NextPump();
  if (owner.IsAlive()) handler();
}

}  // namespace

Observable<std::vector<std::string>>& Config::VariantIds() { return State().variantIds; }
Observable<std::string>& Config::VariantId() { return State().variantId; }
Observable<std::string>& Config::ZARVOING_ID() { return State().zarvoingId; }
Observable<std::string>& Config::ScopeId() { return State().scopeId; }
Observable<std::string>& Config::OverrideId() { return State().overrideId; }

engine::Task<> Config::Initialize() {
  const std::shared_ptr<ILiveOpsService> service = RequireService();
  const std::string token = PelkoKorvelManifestConfiguration::TryGetString({"manifest", "token"}).value_or("");
  // Subscribing before the service is initialized lets requests that complete during its
  // initialization be tracked too.
  service->ConfigUpdated.Subscribe(engine::Process(), OnConfigUpdated);
  service->SegmentationInfoUpdated.Subscribe(engine::Process(), OnSegmentationInfoUpdated);
  service->RequestCompleted.Subscribe(engine::Process(), OnRequestCompleted);
  co_await service->Initialize(token);

  // The cached response was loaded before anybody listened, and a fetch that changes nothing raises nothing.
  OnSegmentationInfoUpdated();
  OnConfigUpdated();
  // An exception up to here leaves `initialized` false and the waiting handlers uncalled, though
  // cached values may already be in the database.
  co_await UpdateConfiguration();

  // Subscribed only now, so that a refresh request cannot start a second fetch beside the first
  // one.
  Relay().ConfigRefreshRequested.Subscribe(engine::Process(), [] { UpdateConfiguration(); });
  initialized = true;
  expected = false;
  // The flags are set before the handlers run, so a handler that calls `OnInitialized` again is
  // served in a later frame instead of joining an event that is finished. The exchange empties the
  // stored event first, which frees the handlers after this single call.
  std::exchange(State().onInitialized, {}).Raise();
}

void Config::OnInitialized(const engine::Tracked* owner, std::function<void()> handler) {
  if (initialized) {
    CallInNextFrame(owner->GetLifetime(), std::move(handler));
  } else {
    State().onInitialized.Subscribe(owner, std::move(handler));
  }
}

// After a successful start this only resets the flag. Otherwise the variables are cleared as well,
// because `Initialize` may have applied cached values before it failed.
void Config::GiveUp() {
  expected = false;
  if (initialized) return;
  DynamicVariable<bool>::Clear();
  DynamicVariable<int>::Clear();
  DynamicVariable<double>::Clear();
  DynamicVariable<std::string>::Clear();
}

engine::Task<> Config::UpdateConfiguration() {
  const std::shared_ptr<ILiveOpsService> service = RequireService();
  // Being a local of the coroutine, the id stays valid until the fetch has ended, as does the
  // service held above.
  const std::string userId = Identifiers::GetUserId();
  co_await service->FetchConfig(userId);
}

engine::Task<> Config::SendUserAttributes(AnalyticsParameters attributes) {
  const std::shared_ptr<ILiveOpsService> service = RequireService();
  const std::string userId = Identifiers::GetUserId();
  engine::Json object = engine::Json::object();
  AddParameters(object, attributes);
  co_await service->PushAttributes(userId, object);
}

void Config::ApplyPendingConfigUpdates() { LoggingFailure(CopyGeneralGroup); }

DvrDatabase& Config::DvrDatabase() {
  struct KeptDatabase {
    // Inside `Config` the plain name means this function, so the type needs its namespace.
    Tarvik::DvrDatabase database;
  };
  Tarvik::DvrDatabase& database = engine::Global<KeptDatabase>().database;
  return database;
}

SegmentationIdentifiers& Config::SegmentationIdentifiers() {
  struct KeptIdentifiers {
    Tarvik::SegmentationIdentifiers identifiers;
  };
  Tarvik::SegmentationIdentifiers& identifiers = engine::Global<KeptIdentifiers>().identifiers;
  return identifiers;
}

// Asks the service directly, so while an update waits to be applied the result can differ from
// `SegmentationIdentifiers().ConfigHash`, which changes only on applying.
std::string Config::LastConfigHash() {
  const std::shared_ptr<ILiveOpsService> service = ILiveOpsService::Instance();
  const std::optional<liveops::ConfigGroup> general = service ? service->GeneralConfigGroup() : std::nullopt;
  return general ? general->Hash().value_or("") : "";
}

std::optional<liveops::LiveOpsApplication> Config::LiveOpsApplication() {
  const std::shared_ptr<ILiveOpsService> service = ILiveOpsService::Instance();
  return service ? service->LiveOpsApplication() : std::nullopt;
}

liveops::DebugOptions Config::DebugOptions() {
  const std::shared_ptr<ILiveOpsService> service = ILiveOpsService::Instance();
  return service ? service->DebugOptions() : liveops::DebugOptions();
}

}  // namespace sdk::Tarvik
