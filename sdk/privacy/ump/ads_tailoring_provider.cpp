/*
 * Settles the ads-tailoring consent and whether the user may change it later. A fetch denies at
 * once for a user who is not an adult, grants where the platform requires no consent, and
 * otherwise has the form shown if needed and reads the stored purposes. The management requirement
 * comes from a cache file, or from the platform when that gives nothing. What the platform says is
 * cached only once it has been initialized.
 */
#include "sdk/privacy/ump/ads_tailoring_provider.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/data/json_mapping.h"
#include "sdk/configuration/config.h"
#include "sdk/foundation/files/default_file_system.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/foundation/sdk_exception.h"

namespace sdk::privacy {
namespace {

using Provider = GoogleUmpAdsTailoringConsentTraitProvider;

constexpr char kCacheFilePath[] = "GoogleUmp/consent-management-requirement.json";
constexpr double kSecondsBetweenAttempts = 5;

struct GoogleUmpData {
  static void Describe(engine::Type<GoogleUmpData>& type) {
    type.Field("ConsentManagementRequired", &GoogleUmpData::ConsentManagementRequired);
  }

  // Throws for text that is no JSON and for any problem the reader reports, so that a damaged file
  // counts as no cache and not as a requirement of false.
  static GoogleUmpData Parse(std::string_view text) {
    std::string problem;
    const std::optional<engine::Json> json = engine::ParseJson(text, &problem);
    GoogleUmpData data;
    engine::JsonReader reader;
    if (json && reader.Read(*json, data) && reader.Problems().empty()) return data;
    if (json) problem = reader.Problems().empty() ? "it holds no requirement" : reader.Problems().front();
    throw std::runtime_error(fmt::format("{} cannot be read: {}", kCacheFilePath, problem));
  }

  bool ConsentManagementRequired = false;
};

std::string CurrentFailure() { return ExceptionInfo::Of(std::current_exception()).FullText(); }

}  // namespace

// The members are built in the order of their declaration: the logger comes before the file system
// and the metrics before the platform, which take them.
Provider::GoogleUmpAdsTailoringConsentTraitProvider()
    : _logger(LoggerFactory::Create("Pelko.Sdk.GoogleUmp.GoogleUmpAdsTailoringConsentTraitProvider")),
      _fileSystem(std::make_shared<DefaultFileSystem>(_logger)),
      _metrics(*IMetricRecorderFactory::Default()),
      _platform(_metrics, FollowUpdates(Configuration::Config::GetHandle<GoogleUmpConfig>())) {}

engine::Task<> Provider::LoadManagementRequirementAsync() {
  const bool wasCached = co_await TrySetConsentManagementRequirementFromCache();
  // Without a cached value the caller waits for the platform. A cached false contacts nobody here.
  if (!wasCached) {
    co_await InitializePlatformIfNeeded();
    co_await RequestAndCacheConsentManagementRequirement();
  } else if (isManagementAvailable) {
    // In the background, so that the window opens quickly later.
    StartInitializingPlatformIfNeeded();
  }
}

engine::Task<> Provider::FetchUserTraitAsync(std::shared_ptr<const IFlowContext> context) {
  const auto* age = context->Get<UserAgeTrait>();
  if (!age) {
    _logger->LogError(
        "UserAgeTrait must be fetched before AdsTailoringConsentTrait. Please update the order of user trait providers "
        "in the PrivacyConfig.");
  } else if (!age->IsAdult()) {
    // The platform is not asked at all, and the false written to the file holds for later launches
    // too.
    SetTrait(AdsTailoringConsentStatus::Denied);
    isManagementAvailable = false;
    co_await CacheConsentManagementRequirement();
    co_return;
  }

  co_await InitializePlatformIfNeeded();
  // Only a definite NotRequired ends here; Unknown goes on to the form as Required does.
  if (_platform.GetConsentCollectionRequirement() == ConsentRequirement::NotRequired) {
    SetTrait(AdsTailoringConsentStatus::Granted);
    _metrics.collectionNotRequired->Record(1);
    co_return;
  }
  if (!_platform.HasCollectedConsent()) co_await _platform.CollectConsent();
  SetTrait(ProcessTcfConsents());
  co_await RequestAndCacheConsentManagementRequirement();
}

engine::Task<> Provider::ShowManagementWindowAsync() {
  co_await InitializePlatformIfNeeded();
  co_await _platform.OpenConsentManagement();
  SetTrait(ProcessTcfConsents());
}

AdsTailoringConsentStatus Provider::ProcessTcfConsents() const {
  // One consented purpose is enough: "0100" grants, while "0000" and an empty text deny.
  const bool anyPurpose = engine::Contains(_platform.GetVendorConsents(), "1");
  return anyPurpose ? AdsTailoringConsentStatus::Granted : AdsTailoringConsentStatus::Denied;
}

engine::Task<> Provider::InitializePlatformIfNeeded() {
  // The pause counts from the end of the last attempt: after one that ended at second 100, calls
  // before 105 return at once, and their callers go on with an uninitialized platform.
  const bool isTooSoon =
      _lastInitializationAttempt && engine::Clock::RealTime() - *_lastInitializationAttempt < kSecondsBetweenAttempts;
  if (_platform.Initialized() || isTooSoon) co_return;
  co_await _platform.Initialize();
  _lastInitializationAttempt = engine::Clock::RealTime();
}

// The caller drops this task, so a failure has to be logged here.
engine::Task<> Provider::StartInitializingPlatformIfNeeded() {
  try {
    co_await InitializePlatformIfNeeded();
  } catch (const std::exception&) {
    // On exit the cancellation is passed on instead of being logged as a failed initialization.
    engine::ExitToken().ThrowIfCancelled();
    _logger->LogError("Failed to initialize platform.", std::current_exception());
  }
}

engine::Task<> Provider::RequestAndCacheConsentManagementRequirement() {
  if (_managementRequirementRequestedThisSession) co_return;
  isManagementAvailable = _platform.IsConsentManagementRequired();
  // Before initialization the answer holds for the moment only: it is not stored and the session
  // mark stays unset, so the next call asks again.
  if (!_platform.Initialized()) co_return;
  co_await CacheConsentManagementRequirement();
  _managementRequirementRequestedThisSession = true;
}

engine::Task<bool> Provider::TrySetConsentManagementRequirementFromCache() {
  try {
    const auto reading = _fileSystem->TryReadTextFileAsync(kCacheFilePath, TargetDirectory::Persistent);
    const std::optional<std::string> text = co_await reading;
    if (text) isManagementAvailable = GoogleUmpData::Parse(*text).ConsentManagementRequired;
    // Tells whether a file was read, not what it said: a stored false still returns true.
    co_return text.has_value();
  } catch (const std::exception&) {
    _logger->LogWarning("Failed to set consent management requirement from cache:\n{}", CurrentFailure());
    co_return false;
  }
}

engine::Task<> Provider::CacheConsentManagementRequirement() {
  try {
    const std::string text = engine::DumpJson(engine::ToJson(GoogleUmpData{isManagementAvailable}));
    const auto writing = _fileSystem->WriteTextFileAsync(kCacheFilePath, TargetDirectory::Persistent, text);
    co_await writing;
  } catch (const std::exception&) {
    _logger->LogWarning("Failed to cache consent management requirement:\n{}", CurrentFailure());
  }
}

}  // namespace sdk::privacy
