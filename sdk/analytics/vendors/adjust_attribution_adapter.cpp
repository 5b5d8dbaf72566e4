/*
 * Connects the app to the Adjust SDK. Initialize starts a coroutine that checks the privacy
 * policy, reads the app token, builds the configuration, sets the global parameters and the
 * consent, starts the SDK and then waits for its device id and attribution. The attribution goes
 * on to the app's own event tracker. Events and ad revenue are turned into the SDK's types and
 * passed on, unless the policy refused the start.
 */
#include "sdk/analytics/vendors/adjust_attribution_adapter.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/json_mapping.h"
#include "platform/preferences.h"
#include "sdk/analytics/vendors/adjust_log_callbacks.h"
#include "sdk/foundation/app/application_info.h"
#include "sdk/foundation/files/file_system.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/privacy/policies.h"
#include "sdk/privacy/privacy_service_interface.h"
#include "sdk/services/identity/identifiers.h"
#include "sdk/services/identity/manifest.h"
#include "sdk/services/tracking/analytics_event.h"
#include "sdk/services/tracking/analytics_event_tracker.h"
#include "sdk/services/variables/tarvik_config.h"

namespace sdk::analytics {
namespace {

using platform::GetAttributionSdk;
using privacy::AdjustAttributionPolicy;
using privacy::IPrivacyService;

// Searched from the front for a name contained in the ad platform, so the earlier entry wins when
// two match: a platform called "unity_admob" gets admob_sdk.
constexpr std::pair<std::string_view, std::string_view> PelkoAdPlatformsToAdjustAdSources[] = {
    {"applovin", "applovin_max_sdk"}, {"admob", "admob_sdk"}, {"ironsource", "ironsource_sdk"},
    {"admost", "admost_sdk"},         {"unity", "unity_sdk"}, {"chartboost", "helium_chartboost_sdk"},
};
constexpr std::string_view kNoLongerSupportedAdPlatform = "mopub";
constexpr std::string_view kInstallVersionKey = "AdjustAppVersionAtInstall";

enum class ExternalDeviceIdType { AdvertisingId, CustomId };
engine::EnumInfo DescribeEnum(ExternalDeviceIdType) { return {"ExternalDeviceIdType", {"AdvertisingId", "CustomId"}}; }

// Holds the choice made in adjust-attribution-settings.json. The default of idType is set before
// the file is mapped onto it.
struct AdjustAttributionSettings {
  static void Describe(engine::Type<AdjustAttributionSettings>& type) {
    type.Field("ExternalDeviceIdType", &AdjustAttributionSettings::idType);
  }
  ExternalDeviceIdType idType = ExternalDeviceIdType::AdvertisingId;
};

class AttributionChangeEvent final : public AnalyticsEvent {
 public:
  explicit AttributionChangeEvent(const platform::Attribution& attribution)
      : AnalyticsEvent("attribution_event", "attribution_change_event") {
    AddData("fb_install_referrer", attribution.fbInstallReferrer);
    AddData("cost_currency", attribution.costCurrency);
    AddData("cost_amount", attribution.costAmount);
    AddData("cost_type", attribution.costType);
    AddData("adid", attribution.adid);
    AddData("click_label", attribution.clickLabel);
    AddData("tracker_token", attribution.trackerToken);
    AddData("tracker_name", attribution.trackerName);
    AddData("campaign", attribution.campaign);
    AddData("network", attribution.network);
    AddData("ad_group", attribution.adGroup);
  }
};

// A missing value and an empty one are treated alike: both log the warning and give nullopt, so
// callers need no check for empty text.
std::optional<std::string> ReadManifest(PelkoKorvelManifestConfiguration::Path path, std::string_view warning) {
  std::optional<std::string> value = PelkoKorvelManifestConfiguration::TryGetString(path);
  if (value && !value->empty()) return value;
  engine::Log::Warning(warning);
  return std::nullopt;
}

std::optional<std::string> TryGetAppToken() {
  return ReadManifest({"adjust", "s_android_app_token"},
                      "Adjust SDK Configuration is not valid for the current target platform.");
}

std::optional<std::string> TryGetFacebookAppId() {
  return ReadManifest({"facebook", "s_app_id"}, "Could not configure Meta App Id into Adjust. Meta App Id not found");
}

engine::Task<std::string> ChooseExternalDeviceId() {
  const auto reading = IFileSystem::Default()->TryReadTextFileAsync("adjust-attribution-settings.json",
                                                                    TargetDirectory::StreamingAssets);
  const std::optional<std::string> text = co_await reading;
  AdjustAttributionSettings settings;
  // A missing file is read as empty text, and text that does not parse becomes a JSON null, so
  // FromJson has a value to work on in each case.
  engine::FromJson(engine::ParseJson(text.value_or("")).value_or(nullptr), settings);
  if (settings.idType == ExternalDeviceIdType::CustomId) co_return Identifiers::GetUserId();
  co_return Identifiers::Asid();
}

platform::TextParameters ToTexts(const AnalyticsParameters& parameters) {
  platform::TextParameters texts;
  // A value without a text form is sent as empty text, so its key is still there.
  for (const auto& [key, value] : parameters) texts.emplace_back(key, value.ToText().value_or(""));
  return texts;
}

}  // namespace

AdjustAttributionAdapter::AdjustAttributionAdapter()
    : Logger(LoggerFactory::Create("Pelko.Sdk.Adjust.AdjustAttributionAdapter")) {}

void AdjustAttributionAdapter::Initialize(std::string_view, OnInitializedCallback onInitialized) {
  // The flag is set before the coroutine starts, so a second call made while the first is still
  // waiting does not start the SDK twice.
  if (!std::exchange(_initialized, true)) InitializeAndReport(std::move(onInitialized));
}

// The callback tells that the attempt is over, not that it succeeded: InitializeAsync also returns
// normally when the policy refuses or the token is missing.
engine::Task<> AdjustAttributionAdapter::InitializeAndReport(OnInitializedCallback onInitialized) {
  co_await InitializeAsync();
  if (onInitialized) onInitialized();
}

engine::Task<> AdjustAttributionAdapter::InitializeAsync() {
  // The permission to start is read once. Later policy updates change the consent that is sent,
  // but not this flag.
  _disabled = !IPrivacyService::Instance->Get<AdjustAttributionPolicy>().IsInitializationAllowed;
  if (_disabled) co_return;
  const std::optional<std::string> appToken = TryGetAppToken();
  if (!appToken) {
    Logger->LogError("Current platform: {0} isn't compatible with Adjust SDK.", ApplicationInfo::RuntimePlatformName());
    co_return;
  }

  platform::AdjustConfig config = MakeConfig(*appToken);
  // The id is found here and not in MakeConfig because reading the settings file has to be
  // awaited. It must be known before the global parameters are added and before config is moved
  // into InitSdk.
  config.externalDeviceId = co_await ChooseExternalDeviceId();
  AddGlobalParameters(config.externalDeviceId);
  // Subscribing covers later changes, and the direct call sends the present consent. Both that and
  // the global parameters are handed over before InitSdk, so they are already set when the SDK
  // starts.
  IPrivacyService::Instance->PoliciesUpdated.Subscribe(this, &AdjustAttributionAdapter::TrackGoogleConsent);
  TrackGoogleConsent();
  GetAttributionSdk().InitSdk(std::move(config));
  co_await ReportAttribution();
}

// One flag decides the environment, the log level and the log callbacks, so a development build
// reports to the sandbox and a release build to production. A missing Meta app id is no obstacle:
// it is left empty and the start goes on.
platform::AdjustConfig AdjustAttributionAdapter::MakeConfig(const std::string& appToken) const {
  const bool isDevelopment = ApplicationInfo::IsDevelopmentBuild();
  // The stars take the place of the token, which must not get into the log.
  Logger->LogTrace("App Token: {0} Log Level: {1} Environment: {2}", "***", isDevelopment ? "Verbose" : "Warn",
                   isDevelopment ? "Sandbox" : "Production");
  platform::AdjustConfig config{.appToken = appToken,
                                .isSandbox = isDevelopment,
                                .isVerbose = isDevelopment,
                                .isSendingInBackgroundEnabled = true,
                                .isDeferredDeeplinkOpeningEnabled = false,
                                .fbAppId = TryGetFacebookAppId().value_or("")};
  if (!config.fbAppId.empty()) Logger->LogTrace("Meta App Id sent to Adjust: " + config.fbAppId);
  if (isDevelopment) AdjustLogCallbacks::AddTo(config, Logger);
  return config;
}

void AdjustAttributionAdapter::AddGlobalParameters(const std::string& externalDeviceId) {
  platform::AttributionSdk& adjust = GetAttributionSdk();
  // The subscription keeps this lambda after the method has returned. Since adjust is itself a
  // reference, the capture refers to the SDK object and not to a local variable.
  const auto addTestId = [&adjust](const std::string& id) {
    // Empty text and "0" are not passed on as ids.
    if (!id.empty() && id != "0") adjust.AddGlobalCallbackParameter("s_zarvoing_version", id);
  };
  Tarvik::Config::ZARVOING_ID().Subscribe(this, addTestId, true);
  adjust.AddGlobalCallbackParameter("s_pelko_games_id", Identifiers::PelkoGamesId());
  adjust.AddGlobalCallbackParameter("s_pelko_install_id", Identifiers::InstallId());
  adjust.AddGlobalCallbackParameter("s_external_id", externalDeviceId);

  platform::Preferences& preferences = platform::GetPreferences();
  // The stored key marks the first launch. If that ran version 1.2, 1.2 is stored and sent; a
  // launch after an update to 1.3 finds the key and does neither.
  if (!preferences.HasKey(kInstallVersionKey)) {
    preferences.SetString(kInstallVersionKey, ApplicationInfo::ApplicationVersion());
    adjust.AddGlobalCallbackParameter("s_install_app_version", ApplicationInfo::ApplicationVersion());
    // Without the key on disk, the next launch would take itself for the first and record its own
    // version.
    preferences.Flush();
  }
}

// Runs once at the start and again on each policy update, and reads the policy afresh each time.
// Flags travel as "1" and "0": with consent management required, personalization refused and user
// data granted, the values are 1, 0 and 1.
void AdjustAttributionAdapter::TrackGoogleConsent() const {
  const IPrivacyService& service = *IPrivacyService::Instance;
  const auto policy = service.Get<AdjustAttributionPolicy>();
  const auto digit = [](bool flag) { return flag ? "1" : "0"; };
  // The eea value says whether consent management is required, which is what the privacy service
  // knows; no location is looked up here.
  GetAttributionSdk().TrackThirdPartySharing("google_dma",
                                             {{"eea", digit(service.IsAdsTailoringConsentManagementRequired())},
                                              {"ad_personalization", digit(policy.IsAdPersonalizationGranted)},
                                              {"ad_user_data", digit(policy.IsAdUserDataGranted)}});
}

engine::Task<> AdjustAttributionAdapter::ReportAttribution() {
  // The completion source turns the SDK's callback into something to await. The callback holds its
  // own copy, through which it completes the task awaited below.
  const engine::CompletionSource<std::string> adidAnswer;
  GetAttributionSdk().GetAdid([adidAnswer](std::string adid) { adidAnswer.TrySetResult(std::move(adid)); });
  const std::string adid = co_await adidAnswer.GetTask();
  Logger->LogTrace("Adjust SDK initialized with ADID (Adjust Device ID) '" + adid + "'.");

  const engine::CompletionSource<std::optional<platform::Attribution>> answer;
  // The callback given to Initialize runs after this answer too, because InitializeAsync awaits
  // the whole method.
  GetAttributionSdk().GetAttribution([answer](auto attribution) { answer.TrySetResult(std::move(attribution)); });
  const std::optional<platform::Attribution> attribution = co_await answer.GetTask();
  // No attribution means no event.
  if (attribution) AnalyticsEventTracker::TrackEvent(AttributionChangeEvent(*attribution));
}

void AdjustAttributionAdapter::TrackEvent(std::string_view eventName, const AnalyticsParameters& arguments) {
  TrackEventWithPartnerParameters(eventName, {}, arguments);
}

void AdjustAttributionAdapter::TrackEventWithPartnerParameters(std::string_view eventName,
                                                               const AnalyticsParameters& partnerParameters,
                                                               const AnalyticsParameters& arguments) {
  if (_disabled) return;
  if (ApplicationInfo::IsDevelopmentBuild()) Logger->LogTrace("TrackEvent, eventName: {}", eventName);
  // The SDK takes the event's own arguments first and the partner parameters second, the reverse
  // of this method's order. Both have the same type, so the compiler would not notice a swap.
  GetAttributionSdk().TrackEvent(std::string(eventName), ToTexts(arguments), ToTexts(partnerParameters));
}

// The revenue is passed on even if no ad source is found for the platform; the source is then
// empty. The ad unit goes out twice, as a field and as a partner parameter, and empty partner
// parameters are left out.
void AdjustAttributionAdapter::TrackAdRevenue(const AdRevenueData& data) {
  if (_disabled) return;
  platform::AttributedAdRevenue revenue{
      AdSourceOf(data.AdPlatform), data.Revenue, data.Currency, data.NetworkName, data.AdUnitId, data.PlacementId};
  if (!data.AdUnitId.empty()) revenue.partnerParameters.emplace_back("ad_unit_id", data.AdUnitId);
  if (!data.AdType.empty()) revenue.partnerParameters.emplace_back("ad_format", data.AdType);
  if (ApplicationInfo::IsDevelopmentBuild()) {
    Logger->LogTrace(
        "TrackAdRevenue, source: {0} revenue: {1} currency: {2} adRevenueNetwork: {3} adRevenuePlacement: {4} "
        "adRevenueUnit: {5}",
        revenue.source, revenue.revenue, revenue.currency, revenue.network, revenue.placement, revenue.unit);
  }
  GetAttributionSdk().TrackAdRevenue(revenue);
}

// Matching is by part of the name and ignores case, so "AdMob" gives admob_sdk. A blank, dropped
// or unknown platform gives an empty source and a warning that tells the three cases apart.
std::string AdjustAttributionAdapter::AdSourceOf(const std::string& adPlatform) const {
  if (engine::IsBlank(adPlatform)) {
    Logger->LogWarning("Adjust won't have an ad source as no ad platform was provided.");
    return "";
  }
  // Checked before the table, so a name such as "applovin_mopub" gets the warning and not the
  // AppLovin source.
  if (engine::ContainsIgnoreCase(adPlatform, kNoLongerSupportedAdPlatform)) {
    Logger->LogWarning("Adjust no longer supports the ad platform '{}'.", adPlatform);
    return "";
  }
  for (const auto& [name, source] : PelkoAdPlatformsToAdjustAdSources) {
    if (engine::ContainsIgnoreCase(adPlatform, name)) return std::string(source);
  }
  Logger->LogWarning("Adjust unrecognized ad source for ad platform '{}'.", adPlatform);
  return "";
}

}  // namespace sdk::analytics
