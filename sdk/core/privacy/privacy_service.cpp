/*
 * Translates the privacy module's policies into the facade's kinds of consent and announces their
 * changes. Queries read the module's current policy at each call. Announcements go through
 * `NotifyConsentsChanged`, which raises one event for each kind, and `PrivacyInformation` records
 * those it hears in a map of its own. `PrivacyService::Initialize` connects these parts, and the
 * order of its steps decides what gets recorded.
 */
#include "sdk/core/privacy/privacy_service.h"

#include "engine/core/global.h"

#include <exception>
#include <stdexcept>

#include "sdk/configuration/config.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/privacy/policies.h"
#include "sdk/privacy/privacy_service_interface.h"

namespace sdk::DataPrivacy {
namespace {

privacy::IPrivacyService& Module() {
  // This is where the `std::logic_error` of the public queries comes from.
  if (!privacy::IPrivacyService::Instance) throw std::logic_error("Policies are not ready.");
  return *privacy::IPrivacyService::Instance;
}

// A template, so that it accepts different status enums of the module, as long as they have
// `Granted` and `Denied`. Any other value becomes `NotDetermined`, so `Restricted` is never
// returned.
template <class ModuleStatus>
ConsentStatus ToConsentStatus(ModuleStatus status) {
  if (status == ModuleStatus::Granted) return ConsentStatus::Granted;
  return status == ModuleStatus::Denied ? ConsentStatus::Denied : ConsentStatus::NotDetermined;
}

}  // namespace

void AppTrackingTransparencySettings::Describe(engine::Type<AppTrackingTransparencySettings>& type) {
  using Settings = AppTrackingTransparencySettings;
  type.Field("PopupMessage", &Settings::PopupMessage);
  type.Field("ShowPopupTiming", &Settings::ShowPopupTiming);
  type.Field("ShowPopupIfAdsTailoringConsentWasDeclined", &Settings::ShowPopupIfAdsTailoringConsentWasDeclined);
}

void PrivacyConfig::Describe(engine::Type<PrivacyConfig>& type) {
  type.Field("EnablePrivacyService", &PrivacyConfig::EnablePrivacyService);
  type.Field("AppTrackingTransparencySettings", &PrivacyConfig::AppTrackingTransparencySettings);
}

PrivacyService& PrivacyService::Instance() {
  struct KeptInstance {
    PrivacyService instance;
  };
  PrivacyService& instance = engine::Global<KeptInstance>().instance;
  return instance;
}

void PrivacyService::Initialize() {
  // A second call must not subscribe again or raise `Initialized` twice.
  if (initialized) return;
  if (Configuration::Config::GetHandle<PrivacyConfig>()->Config()->EnablePrivacyService) {
    // Policies decided before the subscription would otherwise go unannounced until their next
    // update.
    if (Module().ArePoliciesReady()) NotifyConsentsChanged();
    Module().PoliciesUpdated.Subscribe(this, &PrivacyService::NotifyConsentsChanged);
    // Subscribes after the announcement above, so the statuses that were already decided at this
    // point are not recorded as reviewed.
    PrivacyInformation::Initialize();
  }
  // Set even when the service is disabled, and before the event, so that its listeners find
  // `IsInitialized` true. During the first announcement it is still false.
  initialized = true;
  Initialized.Raise();
}

ConsentStatus PrivacyService::GetConsentStatus(ConsentKind consentKind) const {
  const auto policy = Module().Get<privacy::ConsentCollectorPolicy>();
  switch (consentKind) {
    case ConsentKind::Tracking:
      return ToConsentStatus(policy.TrackingConsentStatus);
    case ConsentKind::TermsAndConditions:
    case ConsentKind::AboveRequiredAge:
    // With tailored ads denied and tracking granted, these three kinds are `Denied` and `Tracking`
    // alone is `Granted`.
    case ConsentKind::AdsTailoring:
      return ToConsentStatus(policy.AdsTailoringConsentStatus);
  }
  return ConsentStatus::NotDetermined;
}

bool PrivacyService::RegionRequiresConsentManagement(ConsentKind consentKind) const {
  // For another kind the answer is false without asking the module, so it does not throw even
  // while the policies are not ready.
  return consentKind == ConsentKind::AdsTailoring && Module().IsAdsTailoringConsentManagementRequired();
}

engine::Task<> PrivacyService::ShowConsentManagement(ConsentKind consentKind) {
  if (consentKind == ConsentKind::AdsTailoring) co_await Module().ShowAdsTailoringConsentManagementWindowAsync();
}

engine::Task<> PrivacyService::RequestAllConsents() { co_await Module().RunFlowIfNeededAsync(); }

void PrivacyService::NotifyConsentsChanged() {
  for (const ConsentKind kind : {ConsentKind::Tracking, ConsentKind::AdsTailoring, ConsentKind::TermsAndConditions,
                                 ConsentKind::AboveRequiredAge}) {
    // Read outside the `try`: a failure here ends the whole round and reaches the caller, whereas
    // one from a listener is logged and the next kind still gets its turn.
    const ConsentStatus status = GetConsentStatus(kind);
    try {
      ConsentStatusChanged.Raise(kind, status);
    } catch (const std::exception&) {
      LoggerFactory::Create("PelkoGames.PelkoKorvel.Privacy.PrivacyService")
          ->LogError("Error invoking ConsentChanged", std::current_exception());
    }
  }
}

std::map<ConsentKind, ConsentStatus>& PrivacyInformation::Statuses() {
  struct Announced {
    std::map<ConsentKind, ConsentStatus> statuses;
  };
  return engine::Global<Announced>().statuses;
}

void PrivacyInformation::Initialize() {
  // The class has no instance that could be the subscriber, so the process object stands in. The
  // handler captures nothing and finds the map through `Statuses`; a later announcement of a kind
  // replaces the earlier one.
  PrivacyService::Instance().ConsentStatusChanged.Subscribe(
      engine::Process(), [](ConsentKind kind, ConsentStatus status) { Statuses()[kind] = status; });
}

std::optional<ConsentStatus> PrivacyInformation::AnnouncedStatus(ConsentKind consentKind) {
  const std::map<ConsentKind, ConsentStatus>& statuses = Statuses();
  const auto entry = statuses.find(consentKind);
  // An empty result means that nothing was announced for this kind, which differs from an
  // announced `NotDetermined`.
  return entry == statuses.end() ? std::nullopt : std::optional(entry->second);
}

}  // namespace sdk::DataPrivacy
