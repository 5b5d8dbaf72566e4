/*
 * Sends the game's events to Firebase and keeps custom keys that give crash reports their context:
 * scene, level, ad type and ad network. InitializeAsync asks the privacy policy, awaits the bridge
 * and calls Start, which sets the flag that LogEvent and SetKey check. The Track methods turn
 * their arguments into Firebase names and parameters and end in LogEvent, so events that come
 * before the start are dropped, not queued.
 */
#include "sdk/analytics/vendors/firebase_analytics_impl.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "sdk/analytics/vendors/firebase_bridge.h"
#include "sdk/configuration/config.h"
#include "sdk/foundation/app/application_info.h"
#include "sdk/privacy/policies.h"
#include "sdk/privacy/privacy_service_interface.h"
#include "sdk/services/static_events.h"

namespace sdk::analytics {
namespace {

using platform::FirebaseSdk;
using platform::GetFirebaseSdk;
using privacy::FirebaseAnalyticsPolicy;
using privacy::IPrivacyService;

constexpr std::string_view kAdTypeKey = "Current full screen ad type";
constexpr std::string_view kLevelKey = "Current Level";
constexpr std::string_view kNetworkKey = "Last network name";
constexpr std::string_view kNone = "None";
constexpr std::string_view kLevelPrefix = "Level_";

// Runs at the start and after each load or unload. The list leaves out the first scene, so Boot,
// Menu and Shop give "Menu|Shop". At least one scene must be loaded, since subspan(1) needs an
// element to skip.
void WriteSceneKeys() {
  std::vector<std::string_view> names;
  for (const auto& scene : engine::Scenes::All().subspan(1)) names.push_back(scene->Name());
  GetFirebaseSdk().SetCustomKey("Current Active Scene", "scenes/" + engine::Scenes::Active().Name());
  GetFirebaseSdk().SetCustomKey("Current Scene List", engine::Join(names, "|"));
}

}  // namespace

engine::Task<> FirebaseAnalyticsImpl::InitializeAsync(OnInitializedCallback onInitialized) {
  if (_isInitialized) co_return;
  try {
    if (IPrivacyService::Instance->Get<FirebaseAnalyticsPolicy>().IsInitializationAllowed) {
      co_await FirebaseBridge::TryInitializeAsync();
      // A quit lets the work in flight end, and has torn down what starting would need.
      if (engine::Application::IsQuitting()) co_return;
      Start();
    }
  } catch (const std::exception& failure) {
    // A failure is logged and goes no further, so the app runs on without Firebase and the
    // callback below is still called.
    engine::Log::Error(
        "Error while initializing Firebase Analytics.\nMake sure google-services.json and Google-Services-Info.plist "
        "are present in the Assets directory.\n{}",
        failure.what());
  }
  // Reached after a start, a refusal by the policy and a failure alike. It stands outside the try
  // block, so an exception from the callback is not reported as a Firebase failure.
  if (onInitialized) onInitialized();
}

void FirebaseAnalyticsImpl::Start() {
  // Must come first: SetKey does nothing while the flag is false, so the keys written below would
  // be lost.
  _isInitialized = true;
  GetFirebaseSdk().SetDebugLogging(ApplicationInfo::IsDevelopmentBuild());
  SetKey(kNetworkKey, kNone);
  // The setting governs the keys for ad type and scenes and the first value of the level key. The
  // network key is written regardless.
  if (Configuration::Config::GetHandle<FirebaseBridgeSettings>()->Config()->EnableDefaultCrashlyticsUserProperties) {
    KeepCrashKeysCurrent();
  }
  IPrivacyService::Instance->PoliciesUpdated.Subscribe(this, &FirebaseAnalyticsImpl::OnPoliciesUpdated);
  // The subscription tells of later changes only, so the present policy is applied by hand.
  OnPoliciesUpdated();
}

void FirebaseAnalyticsImpl::KeepCrashKeysCurrent() {
  // Both keys get a value now, so a crash before the first ad or level shows None and not a
  // missing key.
  SetKey(kAdTypeKey, kNone);
  SetKey(kLevelKey, kNone);
  WriteSceneKeys();
  engine::Scenes::OnLoaded().Subscribe(this, WriteSceneKeys);
  engine::Scenes::OnUnloaded().Subscribe(this, WriteSceneKeys);
  // The ad handlers work in pairs: showing an ad writes its type and closing it writes None, so a
  // crash report tells whether a full screen ad was open.
  Events::onInterstitialAdShowSucceededEvent.Subscribe(this, [this] { SetKey(kAdTypeKey, "Interstitial"); });
  Events::onInterstitialAdClosedEvent.Subscribe(this, [this] { SetKey(kAdTypeKey, kNone); });
  Events::onRewardedVideoAdStartedEvent.Subscribe(this, [this] { SetKey(kAdTypeKey, "Rewarded Video"); });
  Events::onRewardedVideoAdClosedEvent.Subscribe(this, [this] { SetKey(kAdTypeKey, kNone); });
}

void FirebaseAnalyticsImpl::OnPoliciesUpdated() const {
  const auto policy = IPrivacyService::Instance->Get<FirebaseAnalyticsPolicy>();
  GetFirebaseSdk().SetAnalyticsCollectionEnabled(policy.IsAnalyticsCollectionEnabled);
}

void FirebaseAnalyticsImpl::TrackDesignEvent(std::string_view eventName, float eventValue) {
  // Firebase allows letters, digits and underscores in event names, so "shop:open" is sent as
  // "shop_open".
  LogEvent(engine::ReplaceAll(eventName, ":", "_"), {{FirebaseSdk::EventPostScore, double{eventValue}}});
}

// Keeps the level key up to date besides logging the event. Starting "Level_12" sets the key to
// "12" and completing any progression sets it to None; a status other than these two leaves it
// alone. The overloads with more steps do not touch the key.
void FirebaseAnalyticsImpl::TrackProgressionEvent(ProgressionStatus status, std::string_view progression01, int score) {
  if (status == ProgressionStatus::Complete) SetKey(kLevelKey, kNone);
  // The bare prefix is ruled out because it would write an empty level.
  if (status == ProgressionStatus::Start && progression01.starts_with(kLevelPrefix) && progression01 != kLevelPrefix) {
    SetKey(kLevelKey, progression01.substr(kLevelPrefix.size()));
  }
  LogProgression(status, {progression01}, score);
}

void FirebaseAnalyticsImpl::TrackProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                                  std::string_view progression02, int score) {
  LogProgression(status, {progression01, progression02}, score);
}

void FirebaseAnalyticsImpl::TrackProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                                  std::string_view progression02, std::string_view progression03,
                                                  int score) {
  LogProgression(status, {progression01, progression02, progression03}, score);
}

// Shared by the three overloads. The event is named after the status, and the steps become
// progression01 to progression03 in the order given.
void FirebaseAnalyticsImpl::LogProgression(ProgressionStatus status, std::initializer_list<std::string_view> steps,
                                           int score) const {
  constexpr std::string_view kNames[] = {"progression01", "progression02", "progression03"};
  FirebaseSdk::Parameters parameters;
  // The number of parameters so far is the index of the next name, which holds because each step
  // adds exactly one. So the score has to be added after the loop, and there can be at most three
  // steps.
  for (const std::string_view step : steps) parameters.emplace_back(kNames[parameters.size()], std::string(step));
  parameters.emplace_back(FirebaseSdk::EventPostScore, std::int64_t{score});
  LogEvent(engine::EnumName(status), parameters);
}

void FirebaseAnalyticsImpl::TrackResourceEvent(ResourceFlowType flowType, std::string_view currency, float amount,
                                               std::string_view itemType, std::string_view itemId) {
  // Sink counts as spending and any other flow as earning. The amount is passed on with its sign
  // unchanged.
  const bool isSpent = flowType == ResourceFlowType::Sink;
  LogEvent(isSpent ? FirebaseSdk::EventSpendVirtualCurrency : FirebaseSdk::EventEarnVirtualCurrency,
           {{FirebaseSdk::ParameterCurrency, std::string(currency)},
            {FirebaseSdk::ParameterQuantity, double{amount}},
            {FirebaseSdk::ParameterItemCategory, std::string(itemType)},
            {FirebaseSdk::ParameterItemID, std::string(itemId)}});
}

void FirebaseAnalyticsImpl::TrackErrorEvent(ErrorSeverity severity, std::string_view message) {
  LogEvent("ERROR", {{"severity", std::string(engine::EnumName(severity))}, {"message", std::string(message)}});
}

void FirebaseAnalyticsImpl::TrackAdEvent(AdAction action, AdType adType, std::string_view adNetwork,
                                         std::string_view adId) {
  LogEvent(engine::EnumName(action), {{FirebaseSdk::ParameterAdFormat, std::string(engine::EnumName(adType))},
                                      {FirebaseSdk::ParameterAdSource, std::string(adNetwork)},
                                      {FirebaseSdk::ParameterAdUnitName, std::string(adId)}});
}

void FirebaseAnalyticsImpl::TrackAdRevenue(const AdRevenueData& data) {
  // Remembers the network of the latest paid impression, so that a crash report can name it.
  SetKey(kNetworkKey, data.NetworkName);
  FirebaseSdk::Parameters parameters{
      {FirebaseSdk::ParameterAdPlatform, data.AdPlatform}, {FirebaseSdk::ParameterAdSource, data.NetworkName},
      {FirebaseSdk::ParameterAdFormat, data.AdUnitId},     {FirebaseSdk::ParameterAdUnitName, data.AdUnitName},
      {FirebaseSdk::ParameterCurrency, data.Currency},     {FirebaseSdk::ParameterValue, data.Revenue}};
  // The precision is sent when it is known; an empty one adds no parameter.
  if (!data.Precision.empty()) parameters.emplace_back("precision", data.Precision);
  // The same parameters go out under two names, so a change to them affects both events.
  LogEvent("ad_impression", parameters);
  LogEvent("custom_ad_impression", parameters);
}

void FirebaseAnalyticsImpl::LogEvent(std::string_view name, const FirebaseSdk::Parameters& parameters) const {
  // The one gate for events: without it, calls made before the start or after a refusal by the
  // policy would reach the SDK.
  if (_isInitialized) GetFirebaseSdk().LogEvent(name, parameters);
}

void FirebaseAnalyticsImpl::SetKey(std::string_view key, std::string_view value) const {
  if (_isInitialized) GetFirebaseSdk().SetCustomKey(key, value);
}

}  // namespace sdk::analytics
